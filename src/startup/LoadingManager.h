#pragma once
// LoadingManager: the loading screen that fades in, loads a scene behind it (holding it at least
// one second from the start of the load) and fades out.

#include "src/shell/Singleton.h"

#include <functional>
#include <string>

namespace mm {

class CanvasGroup;
class Text;

class LoadingManager : public Singleton<LoadingManager> {
public:
    using Callback = std::function<void()>;

    // Scene content: the group whose opacity is faded, and the optional information line.
    void SetCanvasGroup(CanvasGroup* group) { _CanvasGroup = group; }
    void SetUILoadingInformation(Text* text) { UILoadingInformation = text; }

    LoadingManager* Execute(const std::string& sceneLoad, bool isFade, bool isUseSplashScreen,
                            const std::string& message);
    LoadingManager* RegisterEvent(Callback onBegin, Callback onEnd);

    float Opacity() const;
    bool IsLoading() const { return _IsLoading; }

private:
    Routine LoadingTime(std::string sceneLoad, bool isFade, bool isUseSplashScreen);
    void SetOpacity(float alpha);
    void Hide();

    CanvasGroup* _CanvasGroup = nullptr;
    Text* UILoadingInformation = nullptr;
    Callback _OnBeginLoading;
    Callback _OnEndLoading;
    bool _IsLoading = false;
    RoutineHandle _Loading;
};

}  // namespace mm

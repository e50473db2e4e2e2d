#pragma once
// UISpeedUpManager: the speed-up popup — the remaining boost time as a bar and a countdown, a
// free activation through an advertisement and one for diamonds. It also tells the HUD
// indicator whether the boost runs and how long it has left.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

#include <string>

namespace mm {

class GameObject;
class Image;
class Text;

class UISpeedUpManager : public Component {
public:
    struct Parts {
        GameObject* root = nullptr;
        GameObject* panel = nullptr;  // what pops in (the root when unset)
        Text* textFree = nullptr;
        Text* textDiamonds = nullptr;
        Text* textDescription = nullptr;
        Image* imageProcessTime = nullptr;
        Text* textProcessTime = nullptr;
        Text* descriptionAddSeconds = nullptr;
        Text* labelSpeedUp = nullptr;
        Text* labelFree = nullptr;
        Text* descriptionSpeedIn = nullptr;
        Text* labelWatchAds = nullptr;
    };
    void Bind(const Parts& parts);
    bool WantsUpdate() const override { return false; }

    // The fixed texts: the free tag, the diamond price, the seconds one activation adds.
    void Init();
    void EnableHud();
    void DisableHud();
    // Shows the remaining time (bar and text while open) and tells the HUD indicator.
    void UpdateTimeProcess();

    Event<bool> HandleStateSpeedUpHub;
    Event<const std::string&> HandleStateSpeedUpTime;
    bool IsEnable = false;

private:
    Ref<GameObject> _TransformSpeedUpHud;
    Ref<GameObject> _Panel;
    Ref<Text> _TextFree;
    Ref<Text> _TextDiamonds;
    Ref<Text> _TextDescription;
    Ref<Image> _ImageProcessTime;
    Ref<Text> _TextProcessTime;
    Ref<Text> _DescriptionAddSeconds;
    Ref<Text> _LabelSpeedUp;
    Ref<Text> _LabelFree;
    Ref<Text> _DescriptionSpeedIn;
    Ref<Text> _LabelWatchAds;
};

}  // namespace mm

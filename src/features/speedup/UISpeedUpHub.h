#pragma once
// UISpeedUpHub: the HUD's speed-up indicator — a countdown while the boost runs, the idle icon
// otherwise.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

#include <string>

namespace mm {

class GameObject;
class Text;

class UISpeedUpHub : public Component {
public:
    void Bind(GameObject* timeProcess, GameObject* speedUpIcon, Text* textProcessTimeOnHud);
    bool WantsUpdate() const override { return false; }

    void OnEnable() override;
    // A destroyed indicator must not stay on the manager's lists.
    void OnDestroy() override { UnRegisterSpeedHub(); }
    // Removes both callbacks from the manager, when it still exists.
    void UnRegisterSpeedHub();

private:
    void OnStateSpeedUp(bool isRunning);
    void OnTimeSpeedUp(const std::string& text);

    Ref<GameObject> _TransformTimeProcess;
    Ref<GameObject> _TransformSpeedUpIcon;
    Ref<Text> _TextProcessTimeOnHud;
    Event<bool>::Handler _HandleStateSpeedUp;
    Event<const std::string&>::Handler _HandleTimeSpeedUp;
};

}  // namespace mm

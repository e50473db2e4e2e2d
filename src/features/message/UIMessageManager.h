#pragma once
// UIMessageManager: the one-line message box on screen. It follows the message manager: shown
// when the manager opens the box, its text replaced by every new request, hidden at the close.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace mm {

class Text;
class GameObject;

class UIMessageManager : public Component {
public:
    // `root` is the box (hidden while no message shows); it must not carry this component.
    void Init(GameObject* root, Text* messageText);

    void EnableHud();
    void DisableHud();
    void SetMessage(const std::string& text);

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnViewChanged(bool isShown);

    Ref<GameObject> _TransformBonusHud;
    Ref<Text> _MessageText;
};

}  // namespace mm

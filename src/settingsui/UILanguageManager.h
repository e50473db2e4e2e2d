#pragma once
// UILanguageManager: the language popup — one flag button per language the localisation offers.
// Pressing a flag switches the interface to it; the current language's flag cannot be pressed.

#include "engine/core/Object.h"
#include "src/data/LanguageIcon.h"
#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mm {

class Button;
class GameObject;
class Text;
class Transform;

class UILanguageManager : public Singleton<UILanguageManager>, public IDialog {
public:
    // Makes one copy of the template button under the container.
    using MakeButton = std::function<Button*(Transform* group)>;
    // Draws a flag picture on an object (scene content).
    using ShowPicture = std::function<void(GameObject* target, const Picture& picture)>;

    struct Parts {
        LanguageIcon _LanguageIcon;
        GameObject* _TransformHub = nullptr;
        GameObject* Panel = nullptr;  // what pops in (the popup when unset)
        Transform* _GroupButtonLanguage = nullptr;
        GameObject* _TransformButtonLanguage = nullptr;
        MakeButton makeButton;
        ShowPicture showPicture;
        Text* _LabelLanguage = nullptr;
    };
    struct LanguageButton {
        std::string code;
        Ref<Button> button;
    };

    // Set before the object becomes active; the popup starts closed.
    void SetParts(Parts parts);
    bool WantsUpdate() const override { return false; }

    void Awake() override;

    void EnableHud() override;
    void DisableHud() override;
    void Close();

    const std::vector<LanguageButton>& Buttons() const { return _ListLanguages; }
    // Identity of the selected language's button; 0 when none is selected. (Every object
    // already answers InstanceId() with its own identity, hence the longer name.)
    uint64_t SelectedInstanceId = 0;

private:
    void InitButton();
    void OnPressLanguage(const std::string& code, uint64_t id);
    void RefreshButtons();
    void RefreshLabel();

    Parts _Parts;
    std::vector<LanguageButton> _ListLanguages;
};

}  // namespace mm

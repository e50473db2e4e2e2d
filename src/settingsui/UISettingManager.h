#pragma once
// UISettingManager: the settings popup — the sound and music switches (a knob sliding along its
// track), the current language's flag that opens the language popup, and the close control.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/LanguageIcon.h"

#include <functional>

namespace mm {

class GameObject;
class Image;
class RectTransform;
class Text;

class UISettingManager : public Component {
public:
    static constexpr float kKnobSeconds = 0.1f;
    // Draws a flag picture on an object (scene content).
    using ShowPicture = std::function<void(GameObject* target, const Picture& picture)>;

    struct Parts {
        GameObject* _TransformSettingHud = nullptr;
        GameObject* Panel = nullptr;  // what pops in (the popup when unset)
        RectTransform* _TransformSound = nullptr;
        RectTransform* _TransformMusic = nullptr;
        RectTransform* _TransformPanelSound = nullptr;
        RectTransform* _TransformPanelMusic = nullptr;
        Image* _ImagePanelMusic = nullptr;
        Image* _ImagePanelSound = nullptr;
        Text* _LabelSettings = nullptr;
        Text* _LabelLanguage = nullptr;
        Text* _LabelMusic = nullptr;
        Text* _LabelSound = nullptr;
        LanguageIcon _LanguageIcon;
        GameObject* _IconLanguage = nullptr;
        ShowPicture showPicture;
    };
    // Set before the object becomes active; the popup starts closed.
    void SetParts(Parts parts);
    bool WantsUpdate() const override { return false; }

    void EnableHud();
    void DisableHud();
    void SetSound();
    void SetMusic();
    void OpenLanguage();
    void CloseHud();
    void RefreshSoundUI(bool isAnimated);
    void RefreshMusicUI(bool isAnimated);

    bool IsEnable() const { return _IsEnable; }

private:
    static void RefreshSwitch(RectTransform* knob, RectTransform* track, Image* trackImage, bool isOn,
                              bool isAnimated);

    Parts _Parts;
    bool _IsEnable = false;
};

}  // namespace mm

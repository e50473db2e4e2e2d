/*
 * Declares the popup's view: a set of widget references, methods that fill and show them, and
 * readers that report their contents. Bind must come first; then Init and SetLevel fill in the car
 * before EnableHud shows it.
 */
#pragma once
// UIUnlockManager: the new-car popup — the car with its name and level, its speed and earning
// bars, rays turning behind it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/Picture.h"

#include <string>

namespace mm {

class GameObject;
class Image;
class Text;
class UICarPicture;

class UIUnlockManager : public Component {
public:
    // Parts may be null. A missing root keeps the popup from opening, while another missing part
    // is merely skipped.
    struct Parts {
        GameObject* root = nullptr;
        GameObject* panel = nullptr;  // what pops in (the root when unset)
        UICarPicture* icon = nullptr;
        Image* earningBar = nullptr;
        Image* speedBar = nullptr;
        Text* name = nullptr;
        Text* level = nullptr;
        Text* unlocked = nullptr;
        Text* speed = nullptr;
        Text* earning = nullptr;
        GameObject* share = nullptr;
        GameObject* rays = nullptr;
    };
    void Bind(const Parts& parts);

    // Speed and earning are bar fractions from 0 to 1, not raw values; anything outside is
    // clamped. The share button stays hidden whatever isShare says.
    void Init(const Picture& icon, float speed, float earning, const std::string& name_item, bool isShare);
    void SetLevel(int level);
    void EnableHud();
    void Close();
    void RefreshLanguage();
    void HideShareButton();

    bool IsOpen() const;
    const std::string& NameText() const;
    // Returns 0 without a bar, which a caller cannot tell from an empty one.
    float SpeedFill() const;
    float EarningFill() const;
    bool WantsUpdate() const override { return false; }

private:
    Ref<GameObject> _TransformUnlockHud;
    Ref<GameObject> _Panel;
    Ref<UICarPicture> _IconItem;
    Ref<Image> _ProcessBarEarning;
    Ref<Image> _ProcessBarSpeed;
    Ref<Text> _NameItem;
    Ref<Text> _LabelLevel;
    Ref<Text> _LabelUnlocked;
    Ref<Text> _LabelSpeed;
    Ref<Text> _LabelEarning;
    Ref<GameObject> ShareButton;
    Ref<GameObject> _Rays;
};

}  // namespace mm

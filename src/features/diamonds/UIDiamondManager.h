#pragma once
// UIDiamondManager: the diamond shop popup — its offer rows, the free row's countdown and the
// title.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace mm {

class DiamondItemView;
class Text;
class Transform;

class UIDiamondManager : public Component {
public:
    static constexpr float kPopInSeconds = 0.25f;

    struct Parts {
        Transform* _TransformHud = nullptr;  // the popup, hidden while closed
        Transform* Panel = nullptr;          // the card that pops in
        std::vector<DiamondItemView*> _ItemViews;
        DiamondItemView* _ItemViewFree = nullptr;
        Text* _TextNextTimeViewFree = nullptr;
        Text* _LabelDiamondShop = nullptr;
    };
    void SetParts(const Parts& parts) { _Parts = parts; }
    const Parts& GetParts() const { return _Parts; }

    // At the manager's creation: every row written and unlocked.
    void Init();
    void EnableHud();
    void DisableHud();
    // While counting the countdown shows and the free row is locked.
    void UpdateTime(bool state, const std::string& time);
    void RefreshLanguage();
    bool WantsUpdate() const override { return false; }

private:
    Parts _Parts;
};

}  // namespace mm

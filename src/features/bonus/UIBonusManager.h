#pragma once
// UIBonusManager: the bonus popup — the reward on offer, its amount and the button that trades
// a rewarded advertisement for it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/Picture.h"

#include <string>

namespace mm {

class GameObject;
class Text;
class UIRewardPicture;

class UIBonusManager : public Component {
public:
    struct Parts {
        GameObject* root = nullptr;
        GameObject* panel = nullptr;  // what pops in (the root when unset)
        UIRewardPicture* icon = nullptr;
        Text* amount = nullptr;
        Text* bonusReward = nullptr;
        Text* free = nullptr;
        Text* watchAds = nullptr;
    };
    void Bind(const Parts& parts);

    void EnableHud();
    void DisableHud();
    // The advertisement button.
    void WatchAdsForReward();
    void SetIcon(const Picture& icon);
    void SetAmount(const std::string& text);

    bool IsOpen() const;
    bool WantsUpdate() const override { return false; }

private:
    Ref<GameObject> _TransformBonusHud;
    Ref<GameObject> _Panel;
    Ref<UIRewardPicture> _IconReward;
    Ref<Text> _LabelAmount;
    Ref<Text> _LabelBonusReward;
    Ref<Text> _LabelFree;
    Ref<Text> _LabelWatchAds;
};

}  // namespace mm

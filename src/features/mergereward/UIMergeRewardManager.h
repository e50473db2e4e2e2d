#pragma once
// UIMergeRewardManager: the merge-reward popup — the coin amount to take, or more of it for an
// advertisement or diamonds.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace mm {

class GameObject;
class Text;

class UIMergeRewardManager : public Component {
public:
    struct Parts {
        GameObject* root = nullptr;
        GameObject* panel = nullptr;  // what pops in (the root when unset)
        Text* coins = nullptr;
        Text* reward = nullptr;
        Text* congrat = nullptr;
        Text* get1 = nullptr;
        Text* get2 = nullptr;
    };
    void Bind(const Parts& parts);

    // Shows "+amount" with the amount raised to its largest unit.
    void Init(double value, int unit);
    void EnableHud();
    void DisableHud();

    bool IsOpen() const;
    const std::string& CoinsText() const;
    bool WantsUpdate() const override { return false; }

private:
    Ref<GameObject> _TransformMergeHud;
    Ref<GameObject> _Panel;
    Ref<Text> _LabelCoins;
    Ref<Text> _LabelReward;
    Ref<Text> _label_congrat;
    Ref<Text> _label_Get1;
    Ref<Text> _label_Get2;
};

}  // namespace mm

#pragma once
// UIMissionReward: one reward badge of a mission row — the reward's picture and its amount.
// Badges come from the pool "reward_layout" and are reused as rows are rebuilt.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/Picture.h"

#include <string>

namespace mm {

class Text;
class UIMissionPicture;

class UIMissionReward : public Component {
public:
    struct Parts {
        UIMissionPicture* _RewardIcon = nullptr;
        Text* _RewardValue = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetValue(const std::string& value);
    void SetIcon(const Picture& icon);
    void Enable();
    void Disable();

    bool WantsUpdate() const override { return false; }

private:
    Ref<UIMissionPicture> _RewardIcon;
    Ref<Text> _RewardValue;
};

}  // namespace mm

#pragma once
// MissionItems: one daily quest row of the mission popup — icon, description, progress bar and
// text, reward badges and the claim button. Rows come from the pool "mission_layout".

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/MissionData.h"
#include "src/data/Picture.h"

#include <string>
#include <vector>

namespace mm {

class GameObject;
class Image;
class Text;
class Transform;
class UIMissionReward;
class UIMissionPicture;

class MissionItems : public Component {
public:
    // Player level from which a claim costs an advertisement.
    static constexpr int kLevelClaimWithAds = 13;
    // Space between two reward badges, canvas units.
    static constexpr float kRewardSpacing = 96;

    struct Parts {
        Image* _ProcessMission = nullptr;
        Text* _ValueMission = nullptr;
        UIMissionPicture* _MissionIcon = nullptr;
        Text* _DescriptionMission = nullptr;
        Transform* _TransformReward = nullptr;
        // The claim button's "ready" look, shown while the stage is complete.
        GameObject* ClaimReady = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetMission(MissionEnums::MissionId id, int target);
    void SetDescription(const std::string& description);
    void SetProcess(int q);
    void SetIcon(const Picture& icon);
    void SetReward(const MissionProperty& stage);
    // Marks the row complete once its progress reached the target; true when it just became so.
    bool RefreshStatus();
    // The row's claim button.
    void OnTouchReceiveReward();

    MissionEnums::MissionId MissionId() const { return _MissionId; }
    int Quantity() const { return _Quantity; }
    int QuantityTarget() const { return _QuantityTarget; }
    const std::vector<Ref<UIMissionReward>>& MissionRewards() const { return _MissionRewards; }
    bool IsCompletedMission = false;

    bool WantsUpdate() const override { return false; }

private:
    void Claim();

    Ref<Image> _ProcessMission;
    Ref<Text> _ValueMission;
    Ref<UIMissionPicture> _MissionIcon;
    Ref<Text> _DescriptionMission;
    Transform* _TransformReward = nullptr;  // a child of this row
    Ref<GameObject> _ClaimReady;
    std::vector<Ref<UIMissionReward>> _MissionRewards;
    MissionEnums::MissionId _MissionId = MissionEnums::MissionId::None;
    int _Quantity = 0;
    int _QuantityTarget = 0;
};

}  // namespace mm

// What each wheel reward grants through the manager it belongs to, and the mission event of a spin.

#include "FeatureFixture.h"
#include "scenes/features/wheel/WheelPopup.h"
#include "src/board/GameActionManager.h"
#include "src/data/GameConfig.h"
#include "src/features/missions/MissionEventDispatcher.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/features/wheel/UIWheelLucky.h"
#include "src/features/wheel/WheelLuckyManager.h"

namespace mm {
namespace {

class WheelRewardTest : public FeatureFixture {};

// Runs the same spin for three kinds of reward, rebuilding player data and scene per case so that
// no grant carries over into the next one.
TEST_F(WheelRewardTest, EachRewardReachesItsManager) {
    struct Case {
        RewardEnums::RewardId id;
        int quantity;
        std::function<int()> granted;
    };
    const Case cases[] = {
        {RewardEnums::RewardId::Diamonds, 7, [] { return PlayerData::Diamonds; }},
        {RewardEnums::RewardId::SpeedUp, 150, [] { return PlayerData::TotalTimeSpeedUp; }},
        {RewardEnums::RewardId::X5RewardCoins, 60, [] { return PlayerData::TotalTimeMultiRewardCoins; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(RewardEnums::Names[static_cast<size_t>(k.id)]);
        Reset();
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        PlayerData::Level = GameConfig::UnlockMissionLevel;
        auto data = std::make_shared<GameData>(*Tables());
        // A wheel with a single entry can land on one reward alone, so the expected quantity is
        // certain. The tables are copied first, which leaves the shared ones unchanged.
        data->WheelLucky._WheelLuckyProperties = {{k.id, k.quantity, 1, "icon_diamond"}};
        GameData::SetCurrent(data);
        FeatureFixture::Build([](Transform* canvas) {
            GameObject::Create("Speed Up")->AddComponent<SpeedUpManager>();
            GameObject::Create("Effects")->AddComponent<GameActionManager>();
            GameObject::Create("Missions")->AddComponent<MissionEventDispatcher>();
            return BuildWheelLuckyPopup(canvas);
        });
        int spins = 0;
        // Registered before the spin, since an event sent earlier would be missed. The callback
        // holds a reference to this iteration's counter.
        MissionEventDispatcher::Instance()->RegisterEvent(
            MissionEnums::MissionId::Spin, MissionCallback([&spins](const std::any&) { ++spins; }));
        WheelLuckyManager* wheel = WheelLuckyManager::Instance();
        wheel->EnableWheelLuckyManager();
        // Read after the scene is built, so the difference covers the spin alone: with the SpeedUp
        // case it has to be exactly 150.
        const int before = k.granted();
        // Granted with the spin, so a kill before the tap on the reward loses nothing.
        wheel->DoSpinLuckyWheel();
        EXPECT_EQ(spins, 1);
        const int afterSpin = k.granted();
        EXPECT_EQ(afterSpin - before, k.quantity);
        // Lets the spin play out, because the tap is tested on a wheel that is ready to hand over
        // its reward.
        Seconds(5);
        ASSERT_TRUE(wheel->IsReadyToGetReward);
        wheel->TapToGetReward();
        // Lower values pass too, so a total that runs down during the five seconds is accepted; a
        // rise above afterSpin fails.
        EXPECT_LE(k.granted(), afterSpin) << "the tap grants nothing more";
        EXPECT_FALSE(wheel->IsBusy);
    }
}

}  // namespace
}  // namespace mm

// What the shipped merge scene holds once it is up: every single-instance manager the features
// call, and a pool behind every pool id they take objects from. Feature tests build pieces of
// this scene from the same list of managers; this suite makes sure the real one carries them all.

#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "src/ads/AdsManager.h"
#include "src/ads/FireEventManager.h"
#include "src/board/EarningManager.h"
#include "src/board/GameActionManager.h"
#include "src/board/GameManager.h"
#include "src/board/GameMovingManager.h"
#include "src/features/bonus/BonusManager.h"
#include "src/features/bonus/UIBonusManager.h"
#include "src/features/diamonds/CocaManager.h"
#include "src/features/diamonds/DiamondManager.h"
#include "src/features/equipment/EquipmentManager.h"
#include "src/features/equipment/UIEquipmentManager.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/mergereward/MergeRewardManager.h"
#include "src/features/mergereward/UIMergeRewardManager.h"
#include "src/features/message/MessageManager.h"
#include "src/features/missions/MissionEventDispatcher.h"
#include "src/features/missions/MissionManager.h"
#include "src/features/missions/UIMissionManager.h"
#include "src/features/offline/OfflineManager.h"
#include "src/features/shop/ShopManager.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/features/supermerge/SuperMergeManager.h"
#include "src/features/supermerge/UISuperMergeManager.h"
#include "src/features/unlock/UIUnlockManager.h"
#include "src/features/unlock/UnlockManager.h"
#include "src/features/wheel/WheelLuckyManager.h"
#include "src/pool/PoolExtension.h"
#include "src/pool/PoolManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/settingsui/SettingManager.h"
#include "src/settingsui/UILanguageManager.h"
#include "src/settingsui/UISettingManager.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/TimeManager.h"
#include "src/sound/SoundManager.h"
#include "src/startup/ApplicationManager.h"
#include "src/startup/LoadingManager.h"
#include "src/tutorial/TutorialManager.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/ShippedManagers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mm;

namespace {

// The registered instance, and how many live (active or not) in the scene.
struct Presence {
    std::string name;
    bool isRegistered;
    size_t copies;
};

template <class... Managers>
std::vector<Presence> PresenceOf(TypeList<Managers...>) {
    return {{SingletonBase::TypeName(typeid(Managers)), Managers::Instance() != nullptr,
             World::FindObjectsOfType<Managers>(true).size()}...};
}

TEST(ShippedSceneTest, EverySingleInstanceManagerIsThereOnceTheMergeSceneIsUp) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    ASSERT_TRUE(WaitForMergeBoard(game));
    game.StepFrames(2);

    const std::vector<Presence> managers = PresenceOf(ShippedManagers{});
    EXPECT_EQ(managers.size(), 33u);
    for (const Presence& manager : managers) {
        SCOPED_TRACE(manager.name);
        EXPECT_TRUE(manager.isRegistered);
        EXPECT_EQ(manager.copies, 1u);
    }
    // The language package's own manager is the process-wide text table.
    EXPECT_FALSE(Localization::Shared().CurrentLanguage().empty());
}

TEST(ShippedSceneTest, EveryPoolIdHandsOutAnObject) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    ASSERT_TRUE(WaitForMergeBoard(game));
    game.StepFrames(2);

    for (int id = 1; id < static_cast<int>(PoolEnums::PoolId::Trash); ++id) {
        const auto poolId = static_cast<PoolEnums::PoolId>(id);
        SCOPED_TRACE(std::string(PoolEnums::GetPoolKey(poolId)));
        Transform* object = PoolExtension::GetPool(poolId, true);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->GetGameObject()->ActiveSelf());
        PoolExtension::SetPool(poolId, object);
    }
}

}  // namespace

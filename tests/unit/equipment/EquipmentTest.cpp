// Equipment levels and fractions, and the HUD icon row with the two timed coin boosts: what a
// fresh install shows, purchases, stored levels, and boosts that run out while playing or closed.

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/equipment/EquipmentIcons.h"
#include "src/board/BoardHooks.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/equipment/EquipmentManager.h"
#include "src/features/equipment/UIEquipmentManager.h"
#include "src/features/equipment/UIEquipmentPicture.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Contains.h"
#include "src/shell/Helper.h"
#include "tests/unit/core/CoreFixture.h"

#include <fmt/format.h>

#include <map>

namespace mm {
namespace {

using Id = EquipmentEnums::AbilityId;

// Two levels per permanent ability; the doubled-coins boost adds half a multiplier.
EquipmentGroupData Table() {
    // In each row the fifth value is the fraction and the last one the level. Earnings have levels
    // 1 and 2, the discount levels 1 to 3; the tests use higher levels as ones without a row.
    EquipmentGroupData table;
    table._EquipmentData = {{1, "Earn 1", Id::IncreaseEarnCoins, {}, 0.25f, 10, 0, 1},
                            {2, "Earn 2", Id::IncreaseEarnCoins, {}, 0.5f, 20, 0, 2},
                            {3, "Discount 1", Id::DiscountBuy, {}, 0.1f, 10, 0, 1},
                            {4, "Discount 2", Id::DiscountBuy, {}, 0.2f, 20, 0, 2},
                            {5, "Discount 3", Id::DiscountBuy, {}, 0.3f, 30, 0, 3}};
    return table;
}

// Runs the equipment manager and the icon row on small hand-made tables in an empty scene. The two
// meet through shared state: the manager turns stored levels into fractions, the row shows them
// and runs the timed boosts from the player's data, and actions tell the row which icon to
// refresh. Tests set stored levels or boost times first, then start the manager, then the icons.
// Time moves through PassSeconds, which keeps the wall clock and the frames in step.
class EquipmentTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        BuildSettings::Add("Scene-Test", [] {});
        SceneManager::LoadSceneImmediate(0);
        // The store is opened in memory and emptied before the player's data is loaded, so every
        // test starts from the values of a fresh install.
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        // These multipliers are static and would otherwise carry over from the previous test.
        Contains::MultiRewardCoins = Contains::FlightMultiRewardCoins = 0;
        Clock::SetOffset(std::chrono::seconds(0));
        // The dispatcher has to exist before the callbacks below are registered; they count how
        // often each action is posted.
        GameObject::Create("ActionEventDispatcher")->AddComponent<ActionEventDispatcher>();
        for (auto id : {ActionEnums::ActionID::UpdateEarningCoins, ActionEnums::ActionID::UpdateDiscountBuy})
            ActionManagerExtension::RegisterActionEvent(
                nullptr, id, ActionCallback([this, id](const std::any&) { ++Posts[id]; }));
    }
    void TearDown() override {
        // Undoes what outlives the scene: the clock's offset, the board's hook installed by the
        // manager, and the open store.
        Clock::SetOffset(std::chrono::seconds(0));
        BoardHooks::Reset();
        PlayerPrefs::Close();
        CoreFixture::TearDown();
    }

    EquipmentManager* StartManager() {
        GameObject* holder = GameObject::Create("EquipmentManager");
        // The object stays inactive until SetData has run, so the manager never starts without its
        // table.
        holder->SetActive(false);
        auto* manager = holder->AddComponent<EquipmentManager>();
        // The manager is given the table's address, so the table is a fixture member that lasts as
        // long as the test. The doubled-coins row comes separately, with a fraction of 0.5 that
        // shows as x1.50.
        manager->SetData(&_Table, {100, "Double", Id::MultiRewardCoins, {}, 0.5f, 0, 0, 1});
        holder->SetActive(true);
        return manager;
    }

    // The icon row over every ability, icons 100 units apart.
    UIEquipmentManager* StartIcons(ParticleSystem* fx = nullptr) {
        GameObject* holder = GameObject::Create("UIEquipmentManager");
        // Kept inactive until the parts are set, for the same reason as the manager.
        holder->SetActive(false);
        UIEquipmentManager::Parts parts;
        // Ids 1 to 4 are the four abilities. Each gets a picture name made from its key, for
        // example icon_discount_buy.
        for (int id = 1; id <= 4; ++id)
            parts.IconData._EquipmentIconProperties.push_back(
                {static_cast<Id>(id), "icon_" + std::string(EquipmentEnums::GetKey(static_cast<Id>(id)))});
        // Builds the least an icon needs: a picture component and a child named Text, the name
        // IconText searches for.
        parts._EquipmentPrefab = [](Transform* parent) {
            GameObject* icon = GameObject::Create("Icon", parent);
            icon->AddComponent<UIEquipmentPicture>();
            GameObject::Create("Text", icon->GetTransform())->AddComponent<Text>();
            return icon;
        };
        parts._EquipmentTransformGrid = GameObject::Create("Grid")->GetTransform();
        // The discount is the second icon, so it lands at x = 100.
        parts._OffSetDistance = 100;
        parts.FxMultiCoins = fx;
        holder->AddComponent<UIEquipmentManager>()->SetParts(std::move(parts));
        holder->SetActive(true);
        return holder->GetComponent<UIEquipmentManager>();
    }

    // Expects the icon to exist; an unknown key would leave nothing to read the text from.
    static std::string IconText(UIEquipmentManager* ui, Id id) {
        Transform* text = ui->GetIcon(std::string(EquipmentEnums::GetKey(id)))->GetTransform()->Find("Text");
        return text->GetGameObject()->GetComponent<Text>()->GetText();
    }
    static bool IsIconShown(UIEquipmentManager* ui, Id id) {
        return ui->GetIcon(std::string(EquipmentEnums::GetKey(id)))->ActiveSelf();
    }
    // Wall clock and game time move together.
    static void PassSeconds(int seconds) {
        // Each round moves the wall clock one second and then runs ten frames of 0.1 s. The clock
        // goes first, so a wait that ends during those frames already sees the new time.
        for (int i = 0; i < seconds; ++i) {
            Clock::Advance(std::chrono::seconds(1));
            Frames(10, 0.1f);
        }
    }
    static void GrantDoubleCoins(int seconds) {
        // The start time is written only when no boost is running. An extension keeps the old
        // start and lengthens the total, so 60 + 60 gives 120 seconds from the first grant;
        // anything beyond 120 is cut off.
        if (PlayerData::TotalTimeMultiRewardCoins == 0) {
            PlayerData::_LastTimeMultiRewardCoins = Helper::GetUtcTimeString();
        }
        PlayerData::TotalTimeMultiRewardCoins =
            std::min(PlayerData::TotalTimeMultiRewardCoins + seconds, 120);
        // The row learns of the grant from this action, whose text is the key of the icon to
        // refresh.
        ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIEquipments,
                                                std::string("multi_reward_coins"));
    }

    EquipmentGroupData _Table = Table();
    // An action that was never posted reads as 0, since the map creates missing entries with that
    // value.
    std::map<ActionEnums::ActionID, int> Posts;
};

TEST_F(EquipmentTest, FreshInstallHasNothingAndShowsPermanentIconsAtOne) {
    EquipmentManager* manager = StartManager();
    UIEquipmentManager* ui = StartIcons();
    // Level 0 has no row in the table, so the fraction is 0 as well.
    for (const auto& property : manager->Properties()) {
        EXPECT_EQ(property.level, 0);
        EXPECT_EQ(property.percent, 0);
    }
    EXPECT_EQ(manager->Properties().size(), 4u);
    EXPECT_EQ(manager->GetPercents(Id::IncreaseEarnCoins), 0);
    EXPECT_EQ(manager->GetPercents(Id::None), 0);
    EXPECT_EQ(Contains::MultiRewardCoins, 0);
    EXPECT_EQ(Contains::FlightMultiRewardCoins, 0);
    // The text is one plus the fraction: 0 gives x1.00, the doubled coins' 0.5 gives x1.50 and the
    // flight boost's 1 gives x2.00.
    EXPECT_EQ(IconText(ui, Id::IncreaseEarnCoins), "x1.00");
    EXPECT_EQ(IconText(ui, Id::DiscountBuy), "x1.00");
    EXPECT_EQ(IconText(ui, Id::MultiRewardCoins), "x1.50");
    EXPECT_EQ(IconText(ui, Id::FlightMultiRewardCoins), "x2.00");
    // The timed icons already carry their text but stay hidden until their boost runs.
    EXPECT_FALSE(IsIconShown(ui, Id::MultiRewardCoins));
    EXPECT_FALSE(IsIconShown(ui, Id::FlightMultiRewardCoins));
    EXPECT_TRUE(IsIconShown(ui, Id::DiscountBuy));
    EXPECT_EQ(ui->GetIcon("discount_buy")->GetTransform()->LocalPosition().x, 100);
    EXPECT_EQ(ui->GetIcon("discount_buy")->GetComponent<UIEquipmentPicture>()->GetPicture(),
              "icon_discount_buy");
    // The loaded fractions are announced to the earnings and the shop once each.
    EXPECT_EQ(Posts[ActionEnums::ActionID::UpdateEarningCoins], 1);
    EXPECT_EQ(Posts[ActionEnums::ActionID::UpdateDiscountBuy], 1);
    // The board reads the fractions through its hook.
    ASSERT_TRUE(BoardHooks::Shared().GetPercents);
    // The hook returns the bare fraction 0.5, not the multiplier 1.5, and does so even though the
    // boost is not running.
    EXPECT_EQ(BoardHooks::Shared().GetPercents(Id::MultiRewardCoins), 0.5f);
}

TEST_F(EquipmentTest, StoredLevelsGiveTheirRowsFraction) {
    struct Case {
        int stored;
        float percent;
    } cases[] = {{0, 0}, {1, 0.1f}, {3, 0.3f}, {7, 0}};  // 7 has no row
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetInt("discount_buy", c.stored);
        EquipmentManager* manager = StartManager();
        EXPECT_FLOAT_EQ(manager->GetPercents(Id::DiscountBuy), c.percent);
        // The stored level counts as bought even when it has no row: 7 gives a fraction of 0 but
        // is still owned.
        EXPECT_TRUE(manager->IsBuyCompleted(Id::DiscountBuy, c.stored));
        // Destroys the manager and runs a frame before the next case creates another with a
        // different stored level.
        GameObject::Destroy(manager->GetGameObject());
        Frames(1);
    }
}

TEST_F(EquipmentTest, BuyableAndBoughtLevels) {
    struct Case {
        // A level can be bought up to one above the owned one, and counts as bought up to the
        // owned one. Owning 1, level 3 is still locked; owning 2, level 3 is open but not bought;
        // owning 3, level 2 is both.
        int owned;
        int asked;
        bool isUnlocked;
        bool isBought;
    } cases[] = {{0, 1, true, false}, {1, 3, false, false}, {2, 3, true, false},
                 {2, 2, true, true},  {3, 2, true, true},   {0, 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.owned << " asks " << c.asked);
        PlayerPrefs::SetInt("discount_buy", c.owned);
        EquipmentManager* manager = StartManager();
        EXPECT_EQ(manager->IsUnlockedToBuy(Id::DiscountBuy, c.asked), c.isUnlocked);
        EXPECT_EQ(manager->IsBuyCompleted(Id::DiscountBuy, c.asked), c.isBought);
        // None is not an ability with a level, so both questions are answered with no, even for
        // level 0.
        EXPECT_FALSE(manager->IsUnlockedToBuy(Id::None, c.asked));
        EXPECT_FALSE(manager->IsBuyCompleted(Id::None, c.asked));
        GameObject::Destroy(manager->GetGameObject());
        Frames(1);
    }
}

TEST_F(EquipmentTest, FlightBoostIsAlwaysOneWhateverTheStoredLevel) {
    // The stored 2 would matter for a permanent ability; here the fraction must stay 1 regardless.
    PlayerPrefs::SetInt("flightmulti_reward_coins", 2);
    EXPECT_EQ(StartManager()->GetPercents(Id::FlightMultiRewardCoins), 1.0f);
}

TEST_F(EquipmentTest, PurchaseStoresOnlyLevelsWithARow) {
    EquipmentManager* manager = StartManager();
    // Drops the posts made when the manager started, so the counts below belong to the purchases
    // alone.
    Posts.clear();
    manager->SetAbility(Id::IncreaseEarnCoins, 2);
    EXPECT_EQ(manager->GetPercents(Id::IncreaseEarnCoins), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("increase_earn_coins", -1), 2);
    EXPECT_EQ(Posts[ActionEnums::ActionID::UpdateEarningCoins], 1);

    // Level 3 has no earnings row. The manager takes it over in memory, which makes the fraction 0
    // and the level bought, but the store keeps 2 and no further action is posted.
    manager->SetAbility(Id::IncreaseEarnCoins, 3);
    EXPECT_EQ(manager->GetPercents(Id::IncreaseEarnCoins), 0);
    EXPECT_TRUE(manager->IsBuyCompleted(Id::IncreaseEarnCoins, 3));
    EXPECT_EQ(PlayerPrefs::GetInt("increase_earn_coins", -1), 2);
    EXPECT_EQ(Posts[ActionEnums::ActionID::UpdateEarningCoins], 1);

    manager->SetAbility(Id::None, 1);  // nothing to change
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
}

TEST_F(EquipmentTest, BoughtEarningLevelRewritesItsIcon) {
    EquipmentManager* manager = StartManager();
    UIEquipmentManager* ui = StartIcons();
    // Level 1 has the fraction 0.25, so after the refresh the icon reads x1.25.
    manager->SetAbility(Id::IncreaseEarnCoins, 1);
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIEquipments,
                                            std::string("increase_earn_coins"));
    EXPECT_EQ(IconText(ui, Id::IncreaseEarnCoins), "x1.25");
    // Empty and unknown keys change no icon.
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIEquipments,
                                            std::string());
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIEquipments,
                                            std::string("no_such_key"));
    EXPECT_EQ(IconText(ui, Id::IncreaseEarnCoins), "x1.25");
}

TEST_F(EquipmentTest, DoubledCoinsExtendedWhileRunningEndsAtItsCap) {
    StartManager();
    UIEquipmentManager* ui = StartIcons();
    GrantDoubleCoins(60);
    EXPECT_TRUE(IsIconShown(ui, Id::MultiRewardCoins));
    // One plus the table's 0.5, set as soon as the refresh is handled and without a frame in
    // between.
    EXPECT_FLOAT_EQ(Contains::MultiRewardCoins, 1.5f);
    PassSeconds(50);
    // Granted again after 50 seconds. The start is kept and the total becomes 120, so 70 more
    // seconds reach the end.
    GrantDoubleCoins(60);
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 120);
    // Cleared so that only the action posted at the end of the boost is counted.
    Posts.clear();
    PassSeconds(70);  // t + 120: the clock says over, the re-armed wait has one second to go
    EXPECT_TRUE(IsIconShown(ui, Id::MultiRewardCoins));
    EXPECT_EQ(Posts[ActionEnums::ActionID::UpdateEarningCoins], 0);
    PassSeconds(1);
    EXPECT_FALSE(IsIconShown(ui, Id::MultiRewardCoins));
    EXPECT_EQ(Contains::MultiRewardCoins, 0);
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 0);
    // The end has to be stored too, or the next start would load the old total; -1 would mean the
    // key was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerTotalTimeMultiRewardCoins", -1), 0);
    EXPECT_EQ(Posts[ActionEnums::ActionID::UpdateEarningCoins], 1);
}

TEST_F(EquipmentTest, BoostThatRanOutWhileClosedIsFoundExpiredAtStart) {
    // Each case points at the static values of one boost, so the same steps check both.
    struct Case {
        const char* name;
        std::string* lastTime;
        int* total;
        const char* totalKey;
        Id id;
        float* multiplier;
    } cases[] = {{"doubled", &PlayerData::_LastTimeMultiRewardCoins, &PlayerData::TotalTimeMultiRewardCoins,
                  "PlayerTotalTimeMultiRewardCoins", Id::MultiRewardCoins, &Contains::MultiRewardCoins},
                 {"flight", &PlayerData::_LastTimeFlightMultiRewardCoins,
                  &PlayerData::TotalTimeFlightMultiRewardCoins, "PlayerTotalTimeFlightMultiRewardCoins",
                  Id::FlightMultiRewardCoins, &Contains::FlightMultiRewardCoins}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *c.lastTime = Helper::GetUtcTimeString();
        *c.total = 90;
        // Stored as well as set in memory, so the 0 expected below shows that the expiry was
        // written.
        PlayerPrefs::SetInt(c.totalKey, 90);
        *c.multiplier = 3;
        // 600 seconds is well past the 90 of the boost. The clock is not set back between cases;
        // the second one takes its start from the moved clock.
        Clock::Advance(std::chrono::seconds(600));  // closed for ten minutes
        StartManager();
        UIEquipmentManager* ui = StartIcons();
        EXPECT_EQ(*c.total, 0);
        EXPECT_EQ(PlayerPrefs::GetInt(c.totalKey, -1), 0);
        // The stale multiplier of 3 must be cleared, otherwise an expired boost would go on
        // paying.
        EXPECT_EQ(*c.multiplier, 0);
        EXPECT_FALSE(IsIconShown(ui, c.id));
        // Shuts down the whole scene, dispatcher included, so the next case needs a loaded scene
        // and a new dispatcher before it starts its manager.
        Runtime::Shutdown();
        SceneManager::LoadSceneImmediate(0);
        GameObject::Create("ActionEventDispatcher")->AddComponent<ActionEventDispatcher>();
    }
}

// The clock went back a day after a 60 s boost started: the boost still ends within 60 s.
TEST_F(EquipmentTest, ABoostStartedInTheFutureRunsNoLongerThanItsLength) {
    // Holds the clock at a whole second, so the time strings compared below cannot differ by a
    // second that passes in between. The destructor lets the clock run again even if the test ends
    // early.
    struct StoppedClock {
        StoppedClock() { Clock::Stop(std::chrono::time_point_cast<std::chrono::seconds>(Clock::UtcNow())); }
        ~StoppedClock() { Clock::Resume(); }
    } stopped;
    PlayerData::_LastTimeMultiRewardCoins = Helper::GetUtcTimeString();
    PlayerData::TotalTimeMultiRewardCoins = 60;
    // Moving the clock back a day puts the stored start 24 hours in the future.
    Clock::Advance(std::chrono::hours(-24));
    StartManager();
    UIEquipmentManager* ui = StartIcons();
    EXPECT_TRUE(IsIconShown(ui, Id::MultiRewardCoins));
    EXPECT_EQ(PlayerData::_LastTimeMultiRewardCoins, Helper::GetUtcTimeString()) << "restarted from now";
    // Two seconds more than the boost's 60, counted from the restarted time.
    PassSeconds(62);
    EXPECT_FALSE(IsIconShown(ui, Id::MultiRewardCoins));
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 0);
}

TEST_F(EquipmentTest, EffectPlaysWhileEitherBoostRuns) {
    StartManager();
    auto* fx = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    // Keeps the effect from starting by itself, so that it plays only if the row starts it.
    fx->playOnAwake = false;
    PlayerData::_LastTimeFlightMultiRewardCoins = Helper::GetUtcTimeString();
    PlayerData::TotalTimeFlightMultiRewardCoins = 30;
    // Started after the flight boost was set, with 30 seconds to run; the doubled coins then join
    // for 5.
    StartIcons(fx);
    GrantDoubleCoins(5);
    EXPECT_TRUE(fx->IsPlaying());
    // Seven seconds outlast the 5 of the doubled coins. The end of one boost must not stop the
    // effect that both share.
    PassSeconds(7);  // the doubled coins are over, the second boost still runs
    EXPECT_EQ(Contains::MultiRewardCoins, 0);
    EXPECT_TRUE(fx->IsPlaying());
    // 7 + 25 = 32 seconds, past the flight boost's 30, so now no boost is left to keep the effect
    // going.
    PassSeconds(25);
    EXPECT_EQ(Contains::FlightMultiRewardCoins, 0);
    EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(EquipmentTest, RunningFlightBoostShowsAndCountsDouble) {
    PlayerData::_LastTimeFlightMultiRewardCoins = Helper::GetUtcTimeString();
    PlayerData::TotalTimeFlightMultiRewardCoins = 30;
    StartManager();
    UIEquipmentManager* ui = StartIcons();
    EXPECT_TRUE(IsIconShown(ui, Id::FlightMultiRewardCoins));
    // One plus the flight boost's fixed fraction of 1.
    EXPECT_EQ(Contains::FlightMultiRewardCoins, 2.0f);
    // Stops the row from listening. The boost granted next is valid, so an icon that stays hidden
    // shows that the action was not received.
    ui->UnRegisterAction();
    PlayerData::TotalTimeMultiRewardCoins = 60;
    PlayerData::_LastTimeMultiRewardCoins = Helper::GetUtcTimeString();
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIEquipments,
                                            std::string("multi_reward_coins"));
    EXPECT_FALSE(IsIconShown(ui, Id::MultiRewardCoins));  // no longer listening
}

TEST_F(EquipmentTest, SceneRowOverTheRealTablesShowsEachAbility) {
    // Loads the game's own tables from the source tree, so a broken table fails here with its
    // error text.
    GameDataResult tables = GameData::Load(MM_SOURCE_DIR "/assets/data");
    ASSERT_TRUE(tables.IsOk()) << tables.Error;
    // The tables have to be current before the row is built, because the scene builder is given
    // only a parent and no data.
    GameData::SetCurrent(tables.Data);
    BuildEquipment(MakeCanvas("HUD", 10)->GetTransform());
    UIEquipmentManager* ui = UIEquipmentManager::Instance();
    ASSERT_TRUE(ui);
    const GameData& data = GameData::Current();
    // Goes through the icon table itself, so an ability added there is checked without changing
    // the test.
    for (int i = 0; i < data.EquipmentIcons.GetSize(); ++i) {
        const Id id = data.EquipmentIcons.GetId(i);
        SCOPED_TRACE(EquipmentEnums::GetKey(id));
        GameObject* icon = ui->GetIcon(std::string(EquipmentEnums::GetKey(id)));
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->GetComponent<UIEquipmentPicture>()->GetPicture(), data.EquipmentIcons.GetIcon(id));
    }
    // The expected text is computed from the loaded value, plus one and with two decimals, so it
    // follows the table when the boost is rebalanced.
    EXPECT_EQ(IconText(ui, Id::MultiRewardCoins),
              fmt::format("x{:.2f}", data.EquipmentMultiRewardCoins.Value + 1));
}

}  // namespace
}  // namespace mm

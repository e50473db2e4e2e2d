// The merge features' reports to the missions, and the rating prompt after the new-car popup,
// in the real merge scene played through the finger.

#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/DevControls.h"
#include "src/ads/AdsManager.h"
#include "src/ads/RateGameScript.h"
#include "src/data/PlayerData.h"
#include "src/features/bonus/BonusManager.h"
#include "src/features/bonus/UIBonusManager.h"
#include "src/features/missions/MissionManagerExtension.h"
#include "src/features/shop/UIItemView.h"
#include "tests/harness/BoardPlay.h"

#include <gtest/gtest.h>

#include <any>
#include <map>

using namespace mm;

namespace {

// The missions take reports from this player level on.
constexpr int kMissionLevel = 5;

// Counts what reaches the mission bus, and the last value per id, while it lives. Every mission
// id shares one entry of the bus, so a listener hears the reports of all ids.
class MissionReports {
public:
    explicit MissionReports(std::initializer_list<MissionEnums::MissionId> ids) {
        for (MissionEnums::MissionId id : ids) {
            MissionCallback callback([this, id](const std::any& value) {
                ++_Counts[id];
                _Values[id] = value;
            });
            MissionManagerExtension::RegisterMissionEvent(nullptr, id, callback);
            _Callbacks.emplace_back(id, callback);
        }
    }
    ~MissionReports() {
        for (const auto& [id, callback] : _Callbacks)
            MissionManagerExtension::RemoveMissionEvent(nullptr, id, callback);
    }
    int Count(MissionEnums::MissionId id) const { return _Counts.contains(id) ? _Counts.at(id) : 0; }
    const std::any& Value(MissionEnums::MissionId id) { return _Values[id]; }

private:
    std::vector<std::pair<MissionEnums::MissionId, MissionCallback>> _Callbacks;
    std::map<MissionEnums::MissionId, int> _Counts;
    std::map<MissionEnums::MissionId, std::any> _Values;
};

glm::vec2 ScreenPixelOf(GameObject* object) {
    return object->GetComponent<RectTransform>()->ScreenPosition();
}

TEST(MergeFeatureReportsTest, ANewCarReportsItsLevelAndItsPopupMayLeadToTheRatingPrompt) {
    struct Case {
        int carLevel, rated;
        bool prompt;
    } cases[] = {{9, 0, true}, {9, 1, false}, {8, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "car " << c.carLevel << " rated " << c.rated);
        GameHarness game;
        ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
        PlayerData::Level = kMissionLevel;
        PlayerPrefs::SetInt(AdsManager::RateMyGameKey, c.rated);
        MissionReports reports{MissionEnums::MissionId::ReachItems};

        std::vector<glm::ivec2> cells = PlaceCars(game, c.carLevel - 1, 2);
        ASSERT_EQ(cells.size(), 2u);
        game.Drag(CellPixel(cells[0].x, cells[0].y), CellPixel(cells[1].x, cells[1].y));
        ASSERT_TRUE(game.StepUntil([] { return World::Find("Ok") != nullptr; }, 5)) << "no new-car popup";
        EXPECT_EQ(reports.Count(MissionEnums::MissionId::ReachItems), 1);
        EXPECT_EQ(std::any_cast<int>(reports.Value(MissionEnums::MissionId::ReachItems)), c.carLevel);

        game.StepSeconds(1);  // the popup pops in
        game.Tap(ScreenPixelOf(World::Find("Ok")));
        game.StepSeconds(0.5f);
        EXPECT_EQ(World::Find("Ok"), nullptr) << "the new-car popup closed";
        ASSERT_TRUE(RateGameScript::Instance());
        EXPECT_EQ(RateGameScript::Instance()->IsEnable, c.prompt);
    }
}

TEST(MergeFeatureReportsTest, AShopPurchaseAndATakenBonusEachReportOnce) {
    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    PlayerData::Level = kMissionLevel;
    MissionReports reports{MissionEnums::MissionId::BuyItem};

    game.Tap(ScreenPixelOf(World::Find("Shop")));
    game.StepSeconds(0.5f);
    UIItemView* row = nullptr;
    for (UIItemView* view : World::FindObjectsOfType<UIItemView>())
        if (view->Level() == 1) row = view;
    ASSERT_NE(row, nullptr);
    DevAddCoins(row->Prices() * 3, row->PriceUnit());
    game.StepFrames(2);
    game.Tap(row->GetParts().BuyButton->GetComponent<RectTransform>()->ScreenPosition());
    game.StepSeconds(0.5f);
    EXPECT_EQ(reports.Count(MissionEnums::MissionId::BuyItem), 1);

    // The bonus is granted by its advertisement's completion, which reports it.
    ASSERT_TRUE(BonusManager::Instance());
    BonusManager::Instance()->OnWatchAdsCompleted();
    EXPECT_EQ(reports.Count(MissionEnums::MissionId::BuyItem), 2) << "one report for the bonus";
}

}  // namespace

namespace {

// A merge that makes a new car level invites a player who lags behind in the path levels.
TEST(MergeFeatureReportsTest, ANewCarLevelInvitesALaggingPlayerIntoThePathLevels) {
    struct Case {
        int carLevel, pathLevel;
        const char* target;  // the level the invitation names; empty: no invitation
    } cases[] = {{11, 0, "33"}, {11, 33, ""}, {10, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "car " << c.carLevel << " path level " << c.pathLevel);
        GameHarness game;
        ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
        PlayerPrefs::SetInt(RateGameScript::ParkingLevelKey, c.pathLevel);
        std::vector<glm::ivec2> cells = PlaceCars(game, c.carLevel - 1, 2);
        ASSERT_EQ(cells.size(), 2u);
        game.Drag(CellPixel(cells[0].x, cells[0].y), CellPixel(cells[1].x, cells[1].y));
        ASSERT_TRUE(game.StepUntil([] { return World::Find("Ok") != nullptr; }, 5)) << "no new-car popup";
        game.StepSeconds(1);
        game.Tap(ScreenPixelOf(World::Find("Ok")));
        game.StepSeconds(1);  // the invitation pops in
        // The badge with the target level shows only while the invitation is open.
        GameObject* badge = World::Find("LevelBadge");
        EXPECT_EQ(badge != nullptr, *c.target != 0);
        if (!badge) continue;
        EXPECT_EQ(badge->GetComponentInChildren<Text>()->GetText(), c.target);
        // Go leaves the merge game for the stored path level.
        game.Tap(ScreenPixelOf(World::Find("Go")));
        EXPECT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Path-Level-1"; }));
    }
}

}  // namespace

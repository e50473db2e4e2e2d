// The parking HUD laid over the lot in the shipped levels: on a phone of the designed shape and
// on a tall notched one the camera frames the lot between the HUD's rows, no button covers the
// lot once play begins, and the hint button waits until the first level's walkthrough is over.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/parking/CameraController.h"
#include "src/parking/GameUIController.h"
#include "src/parking/LevelController.h"
#include "src/parking/ObstacleController.h"
#include "src/parking/TutorialController.h"
#include "src/parking/UIController.h"
#include "src/parkingdata/Level.h"
#include "src/parkingdata/LevelDatabase.h"
#include "src/parkingdata/Obstacle.h"
#include "src/parkingdata/ObstacleData.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/ScreenShape.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace mm;

namespace {

bool IsHintButtonShown() {
    GameObject* hint = World::Find("Hint");
    return hint && hint->ActiveInHierarchy();
}

std::unique_ptr<Orvane::LevelDatabase> ShippedLevels(std::string& error) {
    return Orvane::LevelDatabase::LoadFile(std::string(MM_ASSET_DIR) + "/parking/levels.json", error);
}

// The lots the shipped levels have that the HUD is most likely to meet: the smallest, the
// largest, and the first of each width from 7 cells on.
std::vector<int> LotsToFrame() {
    std::string error;
    const auto database = ShippedLevels(error);
    if (!database) return {};
    std::vector<int> ids;
    auto area = [&](int id) { return database->GetLevel(id)->size.x * database->GetLevel(id)->size.y; };
    int smallest = 0, largest = 0;
    std::set<int> widths;
    for (int id = 0; id < database->LevelsCount(); ++id) {
        if (area(id) < area(smallest)) smallest = id;
        if (area(id) > area(largest)) largest = id;
        const int width = database->GetLevel(id)->size.x;
        if (width >= 7 && widths.insert(width).second) ids.push_back(id);
    }
    ids.push_back(smallest);
    ids.push_back(largest);
    return ids;
}

const ScreenShape kScreens[] = {{"designed", {720, 1280}, {}}, {"notched", {1080, 2340}, {0, 132, 0, 60}}};

// The lot lies between the HUD's rows and fills that space across or down; in play no button
// lies on its outline.
void ExpectFramed(const Orvane::Level& level, const ScreenShape& screen, bool isPlaying) {
    const float w = static_cast<float>(level.size.x), h = static_cast<float>(level.size.y);
    const glm::vec3 corners[] = {{0, 0, 0}, {w, 0, 0}, {w, 0, h}, {0, 0, h}};
    const Rect free = UIController::gameUI->FieldViewport();
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec3& corner : corners) {
        const glm::vec2 pixel = ScreenPixelOf(corner);
        const glm::vec2 up{pixel.x, static_cast<float>(screen.size.y) - pixel.y};
        EXPECT_TRUE(Rect(free.x - 1, free.y - 1, free.width + 2, free.height + 2).Contains(up))
            << "corner at pixel " << pixel.x << ", " << pixel.y;
        low = glm::min(low, pixel), high = glm::max(high, pixel);
    }
    const glm::vec2 share = (high - low) / free.Size();
    EXPECT_GT(std::max(share.x, share.y), 0.75f) << "the lot fills " << share.x << " x " << share.y;
    if (!isPlaying) {
        // The start panel's title fills its panel on every lot (its size is set while the panel hides).
        GameObject* title = World::Find("Title Text");
        ASSERT_NE(title, nullptr);
        const Text* text = title->GetComponent<Text>();
        EXPECT_GE(static_cast<float>(text->FontSize()), 0.15f * text->GetRectTransform()->Size().x)
            << "a title of " << text->FontSize() << " in a panel " << text->GetRectTransform()->Size().x
            << " wide";
        return;
    }
    for (const char* name : {"Skip", "Replay", "Hint", "Skins", "Back", "Level", "Parking Coins"}) {
        GameObject* object = World::Find(name);
        if (!object && std::string(name) == "Hint") continue;  // hidden while a walkthrough runs
        ASSERT_NE(object, nullptr) << name;
        const Rect button = WindowRect(object->GetComponent<RectTransform>());
        for (int side = 0; side < 4; ++side)
            for (float t = 0; t <= 1; t += 0.05f) {
                const glm::vec2 pixel = ScreenPixelOf(glm::mix(corners[side], corners[(side + 1) % 4], t));
                EXPECT_FALSE(button.Contains(pixel))
                    << name << " covers the lot's edge at pixel " << pixel.x << ", " << pixel.y;
            }
    }
}

TEST(HudOverLotTest, EveryLotFillsTheScreenBetweenTheRowsAndNoButtonCoversIt) {
    const std::vector<int> lots = LotsToFrame();
    ASSERT_FALSE(lots.empty());
    for (int levelId : lots) {
        GameHarness game;
        ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
        ASSERT_TRUE(OpenParkingAt(game, levelId));
        const Orvane::Level* level = LevelController::CurrentLevel();
        ASSERT_NE(level, nullptr);
        for (bool isPlaying : {false, true}) {
            if (isPlaying) {
                UseScreen(game, kScreens[0]);
                ASSERT_TRUE(StartLevel(game));
                UIController::SetReplayButtonVisibility(true);  // as after the first swipe
                UIController::SetSkipButtonVisibility(true);
            }
            for (const ScreenShape& screen : kScreens) {
                SCOPED_TRACE(testing::Message() << "level " << levelId + 1 << " (" << level->size.x << "x"
                                                << level->size.y << ") on the " << screen.name << " screen"
                                                << (isPlaying ? " in play" : " under the start panel"));
                UseScreen(game, screen);
                game.StepSeconds(GameUIController::kSlideSeconds + 0.1f);
                ExpectFramed(*level, screen, isPlaying);
            }
        }
        UseScreen(game, kScreens[0]);
    }
}

// The first shipped level with a sign turned across the lot (seen edge-on if the plate turned with it).
int FirstLevelWithASideways(const char* obstacle) {
    std::string error;
    const auto database = ShippedLevels(error);
    for (int id = 0; database && id < database->LevelsCount(); ++id)
        for (const Orvane::ObstacleData& data : database->GetLevel(id)->obstacles)
            if (data.element && data.element->name == obstacle && (data.angle % 180) != 0) return id;
    return -1;
}

TEST(SignFaceTest, EverySignShowsItsFaceToThePlayCamera) {
    const int levelId = FirstLevelWithASideways("Sign");
    ASSERT_GE(levelId, 0) << "no shipped level has a sign turned across the lot";
    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    ASSERT_TRUE(OpenParkingAt(game, levelId));
    ASSERT_TRUE(StartLevel(game));
    game.StepSeconds(CameraController::kMoveSeconds);
    const glm::vec3 camera = Camera::Main()->GetTransform()->Position();
    int signs = 0;
    for (const ObstacleController* obstacle : World::FindObjectsOfType<ObstacleController>()) {
        if (!obstacle->signFace || !obstacle->Data) continue;
        ++signs;
        const Transform* face = obstacle->signFace;
        const float facing = glm::dot(face->Forward(), glm::normalize(camera - face->Position()));
        EXPECT_GT(facing, 0.8f) << "a sign at heading " << obstacle->Data->angle << " shows its face at "
                                << facing;
    }
    EXPECT_GT(signs, 0);
}

TEST(HintButtonTest, HiddenWhileTheFirstLevelWalksThePlayerThroughAndShownAfter) {
    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    ASSERT_TRUE(OpenParkingAt(game, 0));
    ASSERT_TRUE(StartLevel(game));
    ASSERT_TRUE(TutorialController::Active);
    EXPECT_FALSE(IsHintButtonShown());
    ASSERT_TRUE(PlayRecordedSolution(game, [] { EXPECT_FALSE(IsHintButtonShown()); }));
    ASSERT_TRUE(WaitForInput(game, 8));
    game.Tap({360, 1100});  // the win panel's next level
    ASSERT_TRUE(WaitForInput(game, 3));
    ASSERT_FALSE(TutorialController::Active);
    EXPECT_TRUE(IsHintButtonShown());
}

}  // namespace

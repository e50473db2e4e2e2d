// A path level's lot framed between its interface on phones of every shape: each cell of the grid,
// with what stands on it, lies inside the screen and under no bar, hint or button, whether or not
// a banner takes the bottom of the screen; and the view holds still under a finger and when a
// banner goes.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "src/ads/AdsManager.h"
#include "src/pathlevels/LotCameraFit.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/ScreenShape.h"
#include "tests/scenario/pathlevels/PathLevelPlay.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mm;

namespace {

// Window pixels a cell takes, from its painted corners to the top of a car standing in it.
Rect CellPixels(const PathLevelData& level, PathCell cell) {
    constexpr float kCarHeight = 0.6f;
    const glm::vec3 centre = level.CellCentre(cell);
    const float half = PathLevelData::kCellSize / 2;
    glm::vec2 low(1e9f), high(-1e9f);
    for (float x : {-half, half})
        for (float z : {-half, half})
            for (float y : {0.f, kCarHeight}) {
                const glm::vec2 pixel = PixelOf(centre + glm::vec3(x, y, z));
                low = glm::min(low, pixel), high = glm::max(high, pixel);
            }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Level 100 opened from the board with a banner showing at the bottom.
bool OpenLevelUnderABanner(GameHarness& game) {
    if (!BootReturningPlayer(game)) return false;
    PlayerPrefs::SetInt("LEVEL - ", 99);
    PlayerPrefs::SetInt("once", 1);
    if (!OpenPathLevelFromBoard(game)) return false;
    game.StepSeconds(3);  // every advertisement has loaded
    return World::Find("Banner") != nullptr;
}

HarnessOptions WithHouseAds() {
    HarnessOptions options;
    options.adNetwork = AdNetworkChoice::House;  // a banner fills at once
    return options;
}

TEST(LotFitTest, EveryCellLiesClearOfTheLevelInterfaceOnEveryPhoneShape) {
    const char* interface[] = {"Top Bar", "Rate", "Coins", "Hint", "Retry", "Menu", "Banner"};
    GameHarness game(WithHouseAds());
    ASSERT_TRUE(OpenLevelUnderABanner(game)) << game.Error();
    const PathLevelData level = PathLevelFile(100);
    for (bool isBannerShown : {true, false}) {
        if (!isBannerShown) {
            AdsManager::Instance()->HideBanner();
            game.StepFrames(2);
        }
        for (const ScreenShape& screen : kPhoneShapes) {
            SCOPED_TRACE(testing::Message() << "on the " << screen.name << " screen"
                                            << (isBannerShown ? " with" : " without") << " the banner");
            UseScreen(game, screen);
            ASSERT_EQ(World::Find("Banner") != nullptr, isBannerShown);
            const Rect safe{0, static_cast<float>(screen.insets.top), static_cast<float>(screen.size.x),
                            static_cast<float>(screen.size.y - screen.insets.top - screen.insets.bottom)};
            glm::vec2 gridLow(1e9f), gridHigh(-1e9f);
            for (int column = 0; column < level.columns; ++column)
                for (int row = 0; row < level.rows; ++row) {
                    const Rect cell = CellPixels(level, {column, row});
                    gridLow = glm::min(gridLow, cell.Min()), gridHigh = glm::max(gridHigh, cell.Max());
                    SCOPED_TRACE(testing::Message()
                                 << "cell " << column << "," << row << " at (" << cell.x << ", " << cell.y
                                 << ", " << cell.width << " x " << cell.height << ")");
                    EXPECT_TRUE(cell.x >= safe.x && cell.y >= safe.y && cell.XMax() <= safe.XMax() &&
                                cell.YMax() <= safe.YMax())
                        << "leaves the safe area";
                    for (const char* name : interface) {
                        GameObject* object = World::Find(name);
                        if (!object) continue;
                        const Rect drawn = WindowRect(object->GetComponent<RectTransform>());
                        EXPECT_TRUE(Rect::Intersect(cell, drawn).IsEmpty()) << "lies under " << name;
                    }
                }
            // Yet no smaller than the room it was fitted to asks for.
            const Rect band = Camera::Main()->GetComponent<LotCameraFit>()->FittedBand();
            const glm::vec2 share = (gridHigh - gridLow) / band.Size();
            EXPECT_GT(std::max(share.x, share.y), 0.9f)
                << "the grid takes " << share.x << " of the free width, " << share.y << " of the free height";
        }
        UseScreen(game, kPhoneShapes[0]);
    }
}

// The view changes only between strokes, and a banner that goes (the level-complete screen shows
// a medium rectangle in its place) leaves it as it is: the lot would jump behind the panel.
TEST(LotFitTest, TheViewHoldsStillUnderAFingerAndWhenTheBannerGoes) {
    GameHarness game(WithHouseAds());
    ASSERT_TRUE(OpenLevelUnderABanner(game)) << game.Error();
    Camera* camera = Camera::Main();
    const float underBanner = camera->fieldOfView;
    AdsManager::Instance()->HideBanner();
    game.StepFrames(2);
    ASSERT_FALSE(World::Find("Banner"));
    EXPECT_EQ(camera->fieldOfView, underBanner) << "the banner went";
    // A new screen fits the view to the room left without the banner: a larger lot.
    UseScreen(game, kPhoneShapes[1]);
    UseScreen(game, kPhoneShapes[0]);
    const float withoutBanner = camera->fieldOfView;
    ASSERT_LT(withoutBanner, underBanner);
    // The banner comes back while a finger is down: the view waits for the finger to lift.
    game.Press(LotPixel(PathLevelFile(100), {2, 2}));
    AdsManager::Instance()->ShowBanner();
    game.StepSeconds(1);
    ASSERT_TRUE(World::Find("Banner"));
    EXPECT_EQ(camera->fieldOfView, withoutBanner) << "the finger is down";
    game.Release();
    game.StepFrames(2);
    EXPECT_NEAR(camera->fieldOfView, underBanner, 0.01f) << "the finger lifted";
}

// The first level ever opened shows its start menu with the level's bars hidden: the lot is framed
// for them already, so the tap that starts the level moves nothing.
TEST(LotFitTest, TheStartMenusTapLeavesTheViewAsItIs) {
    GameHarness game(WithHouseAds());
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    ASSERT_TRUE(OpenPathLevelFromBoard(game));
    game.StepSeconds(3);  // every advertisement has loaded
    ASSERT_TRUE(World::Find("Start Menu"));
    const float underMenu = Camera::Main()->fieldOfView;
    game.Tap(ButtonPixel("Tap To Start"));
    game.StepFrames(2);
    ASSERT_FALSE(World::Find("Start Menu"));
    EXPECT_EQ(Camera::Main()->fieldOfView, underMenu);
}

}  // namespace

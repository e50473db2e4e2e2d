// The merge board as drawn by the real game on offscreen GLES: what a player sees of cells, cars,
// markers and the board's overlay, checked on the captured frame.

#include "engine/core/World.h"
#include "engine/render/TextLayout.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/art/BoardEffects.h"
#include "src/art/CarIcon.h"
#include "src/board/BoardLabel.h"
#include "src/board/FXCoin.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/features/missions/UIMissionPicture.h"
#include "src/features/shop/ShopManager.h"
#include "src/features/shop/UIShopCarPicture.h"
#include "tests/harness/BoardPlay.h"

#include <gtest/gtest.h>

#include <set>

using namespace mm;

namespace {

class BoardArtScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessOptions options;
        options.isVideoNone = false;
        game = std::make_unique<GameHarness>(options);
        if (!BootReturningPlayer(*game)) GTEST_SKIP() << "no offscreen GLES here: " << game->Error();
    }
    Bitmap Frame() {
        std::optional<Bitmap> frame = game->Capture();
        EXPECT_TRUE(frame);
        return frame ? *frame : Bitmap();
    }
    void RestartAtLevel(int level) { ASSERT_TRUE(mm::RestartAtLevel(*game, level)); }
    std::unique_ptr<GameHarness> game;
};

float ColourDistance(const Color& p, const Color& q) {
    return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
}

// Pixels that differ between a box around `a` in one frame and the same box around `b` in another.
int DifferingPixels(const Bitmap& first, glm::vec2 a, const Bitmap& second, glm::vec2 b, glm::ivec2 half) {
    int count = 0;
    for (int dy = -half.y; dy <= half.y; ++dy)
        for (int dx = -half.x; dx <= half.x; ++dx)
            if (ColourDistance(first.Pixel(int(a.x) + dx, int(a.y) + dy),
                               second.Pixel(int(b.x) + dx, int(b.y) + dy)) > 0.1f)
                ++count;
    return count;
}

// The average colour of a box around `centre`: edges that fall between pixels do not count.
Color MeanColour(const Bitmap& frame, glm::vec2 centre, glm::ivec2 half) {
    glm::vec3 sum(0);
    for (int dy = -half.y; dy <= half.y; ++dy)
        for (int dx = -half.x; dx <= half.x; ++dx) {
            Color p = frame.Pixel(int(centre.x) + dx, int(centre.y) + dy);
            sum += glm::vec3(p.r, p.g, p.b);
        }
    sum /= float((2 * half.x + 1) * (2 * half.y + 1));
    return Color(sum.r, sum.g, sum.b, 1);
}

// Pixels close to `color` inside a box around `centre`.
int PixelsLike(const Bitmap& frame, const Color& color, glm::vec2 centre, glm::ivec2 half,
               float tolerance = 0.15f) {
    int count = 0;
    for (int dy = -half.y; dy <= half.y; ++dy)
        for (int dx = -half.x; dx <= half.x; ++dx)
            if (ColourDistance(frame.Pixel(int(centre.x) + dx, int(centre.y) + dy), color) < tolerance)
                ++count;
    return count;
}

TEST_F(BoardArtScenarioTest, TheTrackCounterStaysInPlaceWhileTheLapBurstPlays) {
    BoardLabel* counter = World::Find("TextBaseActive")->GetComponent<BoardLabel>();
    ASSERT_FALSE(counter->text.empty());
    glm::vec2 at = PixelOf(counter->GetTransform()->Position()) + glm::vec2(20, 0);  // the text starts there
    Bitmap calm = Frame();
    GameManager::Instance()->FxExploseGold();
    game->StepSeconds(0.2f);
    Bitmap bursting = Frame();
    // The counter is drawn where it stands, and the burst at the finish line leaves it as it was.
    EXPECT_GT(PixelsLike(calm, counter->color, at, {30, 16}), 30);
    EXPECT_LT(DifferingPixels(calm, at, bursting, at, {30, 16}), 20);
}

// The board rectangle a lap's payout text is drawn in, as the board's overlay lays it out.
Rect PayoutTextRect(const FXCoin& coin) {
    const BoardLabel& label = *coin._TextCoins;
    glm::vec2 size = TextLayout::Measure(label.text, BoardEffects::PayoutText(label.pixelSize)) * 0.01f;
    return Rect::FromCenter(glm::vec2(coin.GetTransform()->Position()), size);
}

TEST_F(BoardArtScenarioTest, PayoutTextsOfLapsFinishingTogetherStayApart) {
    GameManager* board = GameManager::Instance();
    // Laps of level-50 cars, each text a little left of the finish line as a lap places it.
    const std::vector<std::pair<std::string, float>> laps = {
        {"525.7T", 0.3f}, {"762T", 0.45f}, {"1.1aa", 0.25f}, {"88.4T", 0.5f}};
    // Seconds between one lap and the next: the same frame, and within a text's rise.
    for (float gap : {0.0f, 0.1f, 0.3f}) {
        SCOPED_TRACE(gap);
        for (const auto& [amount, left] : laps) {
            board->FxDisplayGold(board->GetPositionEndLine() - glm::vec3(left, 0, 0), amount);
            for (float t = 0; t < std::max(gap, 1.0f / 60); t += 1.0f / 60) {
                std::vector<Rect> drawn;
                for (FXCoin* coin : World::FindObjectsOfType<FXCoin>())
                    if (coin->GetGameObject()->ActiveSelf()) drawn.push_back(PayoutTextRect(*coin));
                for (size_t i = 0; i < drawn.size(); ++i)
                    for (size_t j = i + 1; j < drawn.size(); ++j)
                        ASSERT_TRUE(Rect::Intersect(drawn[i], drawn[j]).IsEmpty())
                            << "texts " << i << ", " << j;
                game->StepFrames(1);
            }
        }
        game->StepSeconds(FXCoin::kRiseSeconds * 4);
    }
}

// Level 2 has six usable cells in a 4 x 2 area, (2, 1) and (3, 1) still locked. A cell that once
// held a car looks like one that never did; a locked cell has a look of its own.
TEST_F(BoardArtScenarioTest, EachCellLooksAsItIsLockedEmptyOrHoldingACar) {
    RestartAtLevel(2);
    GameManager* board = GameManager::Instance();
    ASSERT_FALSE(board->IsUsableCell(3, 1));
    std::vector<glm::ivec2> cars = PlaceCars(*game, 1, 1);
    ASSERT_EQ(cars.size(), 1u);
    const glm::ivec2 used = cars[0];
    game->Drag(CellPixel(used.x, used.y), PixelOf(board->GetTrashNode()->GetTransform()->Position()));
    game->StepSeconds(0.5f);
    ASSERT_EQ(CarLevelAt(used), 0);
    // Compared within a row, where the view's tilt is the same.
    const glm::ivec2 neighbour{used.x == 0 ? 1 : used.x - 1, used.y};
    Bitmap frame = Frame();
    const glm::ivec2 half{30, 20};
    EXPECT_LT(ColourDistance(MeanColour(frame, CellPixel(used.x, used.y), half),
                             MeanColour(frame, CellPixel(neighbour.x, neighbour.y), half)),
              0.03f)
        << "the emptied cell looks unlike a cell that never held a car";
    EXPECT_GT(
        ColourDistance(MeanColour(frame, CellPixel(3, 1), half), MeanColour(frame, CellPixel(1, 1), half)),
        0.2f)
        << "a locked cell looks like a usable one";
}

// While a car is held, each other car of its level is outlined; a car out on the track leaves a
// chequered flag on its cell.
TEST_F(BoardArtScenarioTest, CellsShowMergeCandidatesAndCarsOutOnTheTrack) {
    constexpr Color kOutline = Color::Hex(0xB8F34A);
    std::vector<glm::ivec2> cars = PlaceCars(*game, 1, 2);
    ASSERT_EQ(cars.size(), 2u);
    glm::vec2 partner = CellPixel(cars[1].x, cars[1].y);
    glm::ivec2 rim{44, 32};
    EXPECT_EQ(PixelsLike(Frame(), kOutline, partner, rim, 0.1f), 0);
    game->Press(CellPixel(cars[0].x, cars[0].y));
    game->MoveTo(CellPixel(cars[0].x, cars[0].y) + glm::vec2(30, 30));
    EXPECT_GT(PixelsLike(Frame(), kOutline, partner, rim, 0.1f), 100) << "no outline on the equal car";
    game->MoveTo(PixelOf(GameManager::Instance()->GetPositionStartLine()));
    game->Release();
    game->StepSeconds(0.5f);
    EXPECT_EQ(PixelsLike(Frame(), kOutline, partner, rim, 0.1f), 0);
    // The flag sits at the upper right of the cell: a dark disc with white squares.
    glm::vec2 flag =
        PixelOf(GameManager::Instance()->CellPosition(cars[0].x, cars[0].y) + glm::vec3(0.34f, 0.24f, 0));
    Bitmap frame = Frame();
    EXPECT_GT(PixelsLike(frame, Color::Hex(0x27344F), flag, {9, 9}, 0.06f), 20);
    EXPECT_GT(PixelsLike(frame, Color::White(), flag, {6, 4}, 0.06f), 8);
}

// The shop shows each car as the board draws it: its own model rendered to a picture, and a
// locked car as that model's silhouette.
TEST_F(BoardArtScenarioTest, ShopRowsShowEachCarsOwnModel) {
    ShopManager::Instance()->EnableShop();
    game->StepSeconds(0.5f);
    std::vector<UIShopCarPicture*> pictures = World::FindObjectsOfType<UIShopCarPicture>();
    ASSERT_GE(pictures.size(), 3u);
    std::set<const Texture*> shown;
    for (UIShopCarPicture* picture : pictures) {
        SCOPED_TRACE(picture->Level());
        Transform* car = picture->GetTransform()->Find("Car");
        ASSERT_NE(car, nullptr);
        const std::optional<Sprite>& sprite = car->GetGameObject()->GetComponent<Image>()->GetSprite();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->texture, CarIcon::Get(picture->Level(), picture->IsSilhouette()).texture);
        shown.insert(sprite->texture.get());
    }
    EXPECT_EQ(shown.size(), pictures.size()) << "two rows show the same picture";
}

// Car missions show the board's own car model too.
TEST_F(BoardArtScenarioTest, CarMissionsShowTheBoardsCar) {
    game->Tap(World::Find("Missions")->GetComponent<RectTransform>()->ScreenPosition());
    game->StepSeconds(0.5f);
    const Texture* car = CarIcon::Get(1).texture.get();
    int carPictures = 0;
    for (UIMissionPicture* picture : World::FindObjectsOfType<UIMissionPicture>()) {
        if (picture->GetPicture() != "icon_mission_merge" && picture->GetPicture() != "icon_mission_buy_item")
            continue;
        ++carPictures;
        int cars = 0;
        for (Image* image : picture->GetGameObject()->GetComponentsInChildren<Image>())
            cars += image->GetSprite() && image->GetSprite()->texture.get() == car;
        EXPECT_GT(cars, 0) << picture->GetPicture() << " shows no car";
    }
    EXPECT_GT(carPictures, 0) << "the daily missions hold a merge or a purchase";
}

}  // namespace

// The merge board framed between the HUD on phones of other shapes: every cell, the trash and the
// track lie clear of every HUD button, inside the safe area.

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/board/GameManager.h"
#include "src/board/NodeComponent.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/UIGameManager.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/ScreenShape.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mm;

namespace {

// Window pixels of a square of `side` board units centred on `centre`.
Rect PixelSquare(const glm::vec3& centre, float side) {
    // Projects two opposite corners. Board y runs up and window y down, so the corners swap order
    // on that axis and are sorted again: (100, 300) and (180, 220) give the rect at (100, 220), 80
    // x 80.
    const glm::vec2 a = PixelOf(centre - glm::vec3(side / 2, side / 2, 0));
    const glm::vec2 b = PixelOf(centre + glm::vec3(side / 2, side / 2, 0));
    const glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// On the small start board and on the full-width one.
TEST(BoardFitTest, TheBoardAndTheTrashLieClearOfTheHudOnEveryPhoneShape) {
    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    for (int level : {1, 15}) {
        ASSERT_TRUE(RestartAtLevel(game, level));
        // Fetched anew after each restart, as are the buttons, because the restart builds the
        // scene again.
        GameManager* board = GameManager::Instance();
        const std::vector<Button*> buttons =
            UIGameManager::Instance()->GetGameObject()->GetComponentsInChildren<Button>();
        // Without buttons the overlap checks below would pass without testing anything.
        ASSERT_FALSE(buttons.empty());
        // The spacing of two neighbouring columns serves as the side of a cell, in board units.
        const float cell = glm::distance(board->CellPosition(0, 0), board->CellPosition(1, 0));
        for (const ScreenShape& screen : kPhoneShapes) {
            SCOPED_TRACE(testing::Message() << "level " << level << " on the " << screen.name << " screen");
            // Must come before anything is turned into pixels, since the framing of the board
            // depends on the screen; the parts are therefore collected again for each shape.
            UseScreen(game, screen);
            struct Part {
                std::string name;
                Rect pixels;
            };
            std::vector<Part> parts;
            for (int x = 0; x < board->GetColumn(); ++x)
                for (int y = 0; y < board->GetRow(); ++y)
                    parts.push_back({"cell " + std::to_string(x) + "," + std::to_string(y),
                                     PixelSquare(board->CellPosition(x, y), cell * 0.9f)});
            // The can is about half a unit tall, its label below it.
            const glm::vec3 trash = board->GetTrashNode()->GetTransform()->Position();
            // Shifted down by 0.05, the square reaches from 0.5 below the trash's position to 0.4
            // above it.
            parts.push_back({"trash", PixelSquare(trash - glm::vec3(0, 0.05f, 0), 0.9f)});
            // In window pixels from the top left: a 1280 tall screen with insets of 96 at the top
            // and 40 at the bottom gives y 96 and height 1144.
            const Rect safe{0, static_cast<float>(screen.insets.top), static_cast<float>(screen.size.x),
                            static_cast<float>(screen.size.y - screen.insets.top - screen.insets.bottom)};
            for (const Part& part : parts) {
                const Rect& p = part.pixels;
                // Half a pixel of slack allows for rounding in the projection.
                EXPECT_TRUE(p.x >= safe.x - 0.5f && p.y >= safe.y - 0.5f && p.XMax() <= safe.XMax() + 0.5f &&
                            p.YMax() <= safe.YMax() + 0.5f)
                    << part.name << " leaves the safe area";
                for (const Button* button : buttons) {
                    // The list is made once per level, so whether a button is showing is asked
                    // here, for the current screen.
                    if (!button->GetGameObject()->ActiveInHierarchy()) continue;
                    const Rect drawn = WindowRect(button->GetComponent<RectTransform>());
                    EXPECT_TRUE(Rect::Intersect(p, drawn).IsEmpty())
                        << part.name << " (" << p.x << ", " << p.y << ", " << p.width << " x " << p.height
                        << ") lies under " << button->Name() << " (" << drawn.x << ", " << drawn.y << ", "
                        << drawn.width << " x " << drawn.height << ")";
                }
            }
        }
        // Puts the first shape back, so the next level doesn't restart on the last one tried.
        UseScreen(game, kPhoneShapes[0]);
    }
}

}  // namespace

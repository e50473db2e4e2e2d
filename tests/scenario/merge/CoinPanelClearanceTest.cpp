// The coin counter is raised above the popups that pay or charge coins, so the player sees it
// change: it must lie clear of each such popup's card, on the designed screen and on a tall one.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "src/features/bonus/BonusManager.h"
#include "src/features/diamonds/CocaManager.h"
#include "src/features/diamonds/DiamondManager.h"
#include "src/features/shop/ShopManager.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/features/wheel/WheelLuckyManager.h"
#include "src/settingsui/SettingManager.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/ScreenShape.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace mm;

namespace {

struct RaisedPopup {
    const char* name;                 // the popup's object
    std::vector<const char*> shapes;  // paths under it of its card and what stands out of it
    std::function<void()> open, close;
};

template <typename Manager>
RaisedPopup Popup(const char* name, std::vector<const char*> shapes = {"Root/Panel", "Root/Panel/Ribbon"}) {
    return {name, std::move(shapes), [] { Manager::Instance()->EnableHud(); },
            [] { Manager::Instance()->DisableHud(); }};
}

TEST(CoinPanelClearanceTest, TheRaisedCoinCounterCoversNoPopupCard) {
    const RaisedPopup popups[] = {
        Popup<WheelLuckyManager>("Wheel Lucky Popup"), Popup<SpeedUpManager>("Speed Up Popup"),
        Popup<ShopManager>("Shop Hub", {"Panel"}),     Popup<BonusManager>("Bonus Popup"),
        Popup<DiamondManager>("Diamond Shop Popup"),   Popup<CocaManager>("Coca Exchange Popup"),
        Popup<SettingManager>("Settings Popup"),
    };
    HarnessOptions options;
    options.adNetwork = AdNetworkChoice::House;  // a banner fills at once: popups sit higher above it
    GameHarness game(options);
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    game.StepSeconds(3);
    ASSERT_TRUE(World::Find("Banner"));
    for (const ScreenShape& screen : {kPhoneShapes[0], kPhoneShapes[1]}) {
        UseScreen(game, screen);
        for (const RaisedPopup& popup : popups) {
            SCOPED_TRACE(testing::Message() << popup.name << " on the " << screen.name << " screen");
            popup.open();
            game.StepSeconds(0.5f);  // the card has popped in
            GameObject* coins = World::Find("Coin Panel");
            GameObject* holder = World::Find(popup.name);
            ASSERT_TRUE(coins && holder);
            const Rect counter = WindowRect(coins->GetComponent<RectTransform>());
            for (const char* path : popup.shapes) {
                Transform* shape = holder->GetTransform()->Find(path);
                ASSERT_TRUE(shape && shape->GetGameObject()->ActiveInHierarchy()) << path;
                const Rect drawn = WindowRect(shape->GetGameObject()->GetComponent<RectTransform>());
                EXPECT_TRUE(Rect::Intersect(counter, drawn).IsEmpty())
                    << "the counter (" << counter.y << " to " << counter.YMax() << ") over " << path << " ("
                    << drawn.y << " to " << drawn.YMax() << ")";
            }
            popup.close();
            game.StepFrames(2);
        }
    }
}

}  // namespace

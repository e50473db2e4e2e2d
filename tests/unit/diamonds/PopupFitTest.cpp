// The wheel, diamond shop and exchange cards fit the safe area of the designed and notched screens.

#include "../wheel/FeatureFixture.h"
#include "scenes/features/diamonds/DiamondPopup.h"
#include "scenes/features/wheel/WheelPopup.h"
#include "src/features/diamonds/CocaManager.h"
#include "src/features/diamonds/DiamondManager.h"
#include "src/features/wheel/UIWheelLucky.h"
#include "src/features/wheel/WheelLuckyManager.h"
#include "tests/harness/UiLook.h"

namespace mm {
namespace {

// Builds the three popups on one canvas for each screen, opens them in turn and checks each card's
// rectangle against the safe area.
class PopupFitTest : public FeatureFixture {};

TEST_F(PopupFitTest, CardsFitTheSafeArea) {
    struct Screen {
        const char* name;
        glm::vec2 size;
        // In the cases below the second value is the notch's inset and the fourth the home bar's.
        EdgeInsets insets;
    };
    const Screen screens[] = {
        {"designed screen", {720, 1280}, {}},
        {"notch", {720, 1280}, {0, 140, 0, 0}},
        {"tall phone with notch and home bar", {1080, 2400}, {0, 130, 0, 60}},
    };
    for (const Screen& k : screens) {
        SCOPED_TRACE(k.name);
        Reset();
        // Size and insets are set before the build, so the popups are laid out for the screen
        // under test from the start.
        Canvas::SetScreenSize(k.size);
        Canvas::SetSafeAreaInsets(k.insets);
        Build([](Transform* canvas) {
            BuildWheelLuckyPopup(canvas);
            BuildDiamondShopPopup(canvas);
            return BuildCocaExchangePopup(canvas);
        });
        // Each entry opens its popup and returns the card to measure. The managers are looked up
        // inside the functions, which run after this screen's popups were built.
        const std::pair<const char*, std::function<Transform*()>> popups[] = {
            {"wheel",
             [] {
                 WheelLuckyManager::Instance()->EnableWheelLuckyManager();
                 return WheelLuckyManager::Instance()->View()->GetParts().Panel;
             }},
            {"diamonds",
             [] {
                 DiamondManager::Instance()->EnableHud();
                 return DiamondManager::Instance()->View()->GetParts().Panel;
             }},
            {"exchange",
             [] {
                 CocaManager::Instance()->EnableHud();
                 return CocaManager::Instance()->View()->GetParts().Panel;
             }},
        };
        for (const auto& [name, open] : popups) {
            SCOPED_TRACE(name);
            Transform* panel = open();
            // Gives the opening time to finish, so that the card is measured at rest.
            Seconds(0.4f);
            ExpectInsideSafeArea(panel->GetGameObject()->GetComponent<RectTransform>());
        }
    }
}

}  // namespace
}  // namespace mm

// How the store screen looks to a player: finger-sized buttons and fitting captions on each
// phone screen, and a real picture of it with the game's own skins.

#include "src/parkingdata/StoreUIController.h"
#include "tests/harness/UiLook.h"
#include "tests/unit/parkingdata/StoreFixture.h"

namespace mm::Orvane {
namespace {

class StoreLookTest : public StoreFixture {};

TEST_F(StoreLookTest, ButtonsAreFingerSizedAndCaptionsFitOnEachScreen) {
    AddStore(StoreDatabase::Default());
    StoreUIController* screen = BuildSkinStore();
    Transform* canvas = screen->GetTransform()->Find("Store Canvas");
    for (const NamedInsets& phone : kPhoneScreens) {
        SCOPED_TRACE(phone.name);
        Canvas::SetSafeAreaInsets(phone.insets);
        for (StoreProductType type : {StoreProductType::CharacterSkin, StoreProductType::EnvironmentSkin}) {
            screen->OpenStore();
            screen->SelectType(type);
            Seconds(1);
            EXPECT_GE(ExpectFingerSizedAndFitting(canvas, phone.insets), 6u);
            screen->CloseStore();
            Seconds(1);
        }
    }
    Canvas::SetSafeAreaInsets({});
}

TEST_F(StoreLookTest, PictureOfTheOpenStore) {
    if (!OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES";
    UiPictures pictures;
    AddStore(StoreDatabase::Default());
    StoreUIController* screen = BuildSkinStore();
    Host.coins = 1250;
    screen->OpenStore();
    Seconds(1);
    const std::optional<Bitmap> cars = SavePicture("parking_store_cars");
    screen->SelectType(StoreProductType::EnvironmentSkin);
    Seconds(0.5f);
    SavePicture("parking_store_places");
    ASSERT_TRUE(cars);
    // The selected skin's preview stands out from the background around it.
    const Color background = PixelAt(*cars, {20, 580});
    EXPECT_TRUE(IsNearColor(
        background,
        StoreController::instance->GetSelectedProduct(StoreProductType::CharacterSkin)->storeBackgroundColor))
        << ToText(background);
}

}  // namespace
}  // namespace mm::Orvane

/*
 * Builds the car skins from a fixed table of looks. CreateCarSkins walks the table, gives each
 * skin the next id and adds one CarTemplate per entry of kParkingCarTypes, with meshes that
 * CarMeshes makes from the look's car or truck styles. Row order matters: it sets the ids and the
 * default skin, and unlocks are saved by id, so a row inserted before others would move their
 * saved unlocks to different skins.
 */
#include "src/parkingdata/CarSkins.h"

#include "src/art/CarModel.h"
#include "src/parkingdata/LongVehicleMesh.h"
#include "src/parkingdata/ParkingElementTypes.h"

namespace mm {

namespace {

using namespace CarFeature;

// One row of the table. The styles in a list are variants of the same footprint, which the
// template hands out in turn.
struct CarSkinLook {
    const char* name;
    Color background;
    std::vector<CarStyle> cars;            // footprint 1 x 2
    std::vector<LongVehicleStyle> trucks;  // footprint 1 x 3
};

CarStyle Styled(CarBody body, uint32_t bodyColor, uint32_t accent, CarStripe stripe = CarStripe::None,
                uint32_t features = 0, CarTrim trim = CarTrim::Silver) {
    CarStyle style;
    style.body = body;
    // The body colour fills both the first and the third palette slot, and the fourth is the same
    // for every car; only the second takes the accent.
    style.palette = {Color::Hex(bodyColor), Color::Hex(accent), Color::Hex(bodyColor), Color::Hex(0xFFF4C2)};
    style.stripe = stripe;
    style.features = features;
    style.trim = trim;
    return style;
}

LongVehicleStyle Long(LongVehicleKind kind, uint32_t body, uint32_t accent, uint32_t roof,
                      bool hasLightBar = false) {
    return {kind, Color::Hex(body), Color::Hex(accent), Color::Hex(roof), hasLightBar};
}

std::vector<CarSkinLook> CarSkinLooks() {
    return {
        {"City",
         Color::Hex(0x7EC8E3),
         {Styled(CarBody::Hatchback, 0xE84A4A, 0xFFFFFF), Styled(CarBody::Sedan, 0x3A7BE0, 0xFFFFFF),
          Styled(CarBody::Wagon, 0x46B85A, 0xFFFFFF), Styled(CarBody::Coupe, 0xF2B33D, 0x333333),
          Styled(CarBody::Hatchback, 0x9B59D0, 0xFFFFFF), Styled(CarBody::Sedan, 0xF07C2E, 0xFFFFFF)},
         {Long(LongVehicleKind::Bus, 0xF2C230, 0x2B2F38, 0xFFFFFF),
          Long(LongVehicleKind::BoxTruck, 0xF4F6FB, 0x3A7BE0, 0xC9D2E6),
          Long(LongVehicleKind::Tanker, 0xC9CED6, 0xE84A4A, 0x8A919C)}},
        {"Taxi",
         Color::Hex(0xF7D35C),
         {Styled(CarBody::Sedan, 0xF7C520, 0x222222, CarStripe::Checker, RoofSign),
          Styled(CarBody::Wagon, 0xF7C520, 0x222222, CarStripe::Checker, RoofSign),
          Styled(CarBody::Hatchback, 0xF7C520, 0x222222, CarStripe::Side, RoofSign)},
         {Long(LongVehicleKind::Limousine, 0x1F232B, 0xF7C520, 0x2B2F38),
          Long(LongVehicleKind::Bus, 0xF7C520, 0x222222, 0xF4F6FB)}},
        {"Sport",
         Color::Hex(0xF28C8C),
         {Styled(CarBody::Sports, 0xE8262B, 0xFFFFFF, CarStripe::Twin, Spoiler, CarTrim::Chrome),
          Styled(CarBody::Race, 0x1E88E5, 0xFFEB3B, CarStripe::Centre, BigWing, CarTrim::Chrome),
          Styled(CarBody::Super, 0x43D36B, 0x1F232B, CarStripe::Side, Spoiler | Underglow, CarTrim::Gold),
          Styled(CarBody::Muscle, 0xFF8F1F, 0x1F232B, CarStripe::Twin, HoodScoop | Exhaust, CarTrim::Chrome)},
         {Long(LongVehicleKind::BoxTruck, 0xE8262B, 0x1F232B, 0xFFFFFF),
          Long(LongVehicleKind::BoxTruck, 0x1E88E5, 0xFFEB3B, 0xFFFFFF)}},
        {"Police",
         Color::Hex(0x8FA6C8),
         {Styled(CarBody::Sedan, 0xF4F6FB, 0x1F3A93, CarStripe::Side, LightBar),
          Styled(CarBody::OffRoader, 0x1F232B, 0xF4F6FB, CarStripe::Side, LightBar),
          Styled(CarBody::Coupe, 0x1F3A93, 0xF4F6FB, CarStripe::Centre, LightBar)},
         {Long(LongVehicleKind::Bus, 0x1F3A93, 0xF4F6FB, 0xF4F6FB, true),
          Long(LongVehicleKind::BoxTruck, 0xF4F6FB, 0x1F3A93, 0xC9D2E6, true)}},
    };
}

std::vector<std::shared_ptr<Mesh>> CarMeshes(const CarSkinLook& look, glm::ivec2 footprint) {
    std::vector<std::shared_ptr<Mesh>> meshes;
    // Picks trucks for footprints at least three times as long as wide: 1 x 3 gives 3 >= 3, while
    // 1 x 2 gives 2 >= 3 and falls to the cars.
    if (footprint.y >= 3 * footprint.x) {
        // A 1 x 3 footprint asks for a mesh 2.84 long and 0.8 wide. CarTemplate measures the
        // finished mesh and scales it again, so these numbers set the proportions more than the
        // final size.
        const float length = static_cast<float>(footprint.y) - 0.16f;
        const float width = static_cast<float>(footprint.x) - 0.2f;
        for (const LongVehicleStyle& style : look.trucks)
            meshes.push_back(BuildLongVehicleMesh(style, length, width));
    } else {
        for (const CarStyle& style : look.cars) meshes.push_back(BuildCarMesh(style));
    }
    return meshes;
}

}  // namespace

std::vector<std::unique_ptr<CarSkinProduct>> CreateCarSkins(int firstId) {
    std::vector<std::unique_ptr<CarSkinProduct>> skins;
    int id = firstId;
    for (const CarSkinLook& look : CarSkinLooks()) {
        auto skin = std::make_unique<CarSkinProduct>();
        // With firstId 10, City gets 10, Taxi 11, Sport 12 and Police 13.
        skin->id = id++;
        skin->productName = look.name;
        skin->storeBackgroundColor = look.background;
        skin->type = Orvane::StoreProductType::CharacterSkin;
        skin->page = Orvane::StorePageName::Page1;
        // True only on the first pass, because the list is still empty until the push_back at the
        // end of the loop body.
        skin->isDefault = skins.empty();
        // The position in kParkingCarTypes becomes the index that GetMovableObject takes, so the
        // two must keep the same order. A type is never skipped: with an empty style list
        // CarTemplate falls back to a plain box, and the later indices stay right.
        for (const ParkingElementType& type : kParkingCarTypes)
            skin->movableObjects.emplace_back(type.size, CarMeshes(look, type.size));
        skins.push_back(std::move(skin));
    }
    return skins;
}

}  // namespace mm

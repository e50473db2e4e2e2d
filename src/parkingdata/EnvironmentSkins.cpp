/*
 * Builds the environment skin products from one table of colours and obstacle shapes.
 * CreateEnvironmentSkins walks the table row by row, copies the look into a new product and makes
 * an obstacle template for each entry of kParkingObstacleTypes. Row order decides both the ids and
 * the default skin, so inserting a row before others shifts their ids.
 */
#include "src/parkingdata/EnvironmentSkins.h"

#include "src/parkingdata/ObstacleModels.h"
#include "src/parkingdata/ParkingElementTypes.h"

#include <array>

namespace mm {

namespace {

struct EnvironmentSkinLook {
    const char* name;
    Color storeBackground;
    EnvironmentLook look;
    // Sized from the type list, so a row with more entries than there are types does not compile.
    std::array<ObstacleLook, kParkingObstacleTypes.size()> obstacles;  // by shop index
};

ObstacleLook Shaped(ObstacleShape shape, uint32_t main, uint32_t second, uint32_t detail) {
    return {shape, Color::Hex(main), Color::Hex(second), Color::Hex(detail)};
}

// The eight colours are passed on by position and share one type, so two swapped arguments still
// compile and only show as wrong colours.
EnvironmentLook Scenery(uint32_t background, uint32_t ground, uint32_t bayLines, uint32_t border,
                        uint32_t road, uint32_t roadMarking, uint32_t sceneryBase, uint32_t sceneryDetail) {
    return {Color::Hex(background),  Color::Hex(ground),       Color::Hex(bayLines),
            Color::Hex(border),      Color::Hex(road),         Color::Hex(roadMarking),
            Color::Hex(sceneryBase), Color::Hex(sceneryDetail)};
}

std::vector<EnvironmentSkinLook> EnvironmentSkinLooks() {
    return {
        {"City",
         Color::Hex(0x8CD17D),
         Scenery(0x8FD3F4, 0x5E6670, 0xF4F6FB, 0xC9CED6, 0x3F454E, 0xF5D547, 0x6CC26B, 0x2F8F4E),
         {Shaped(ObstacleShape::TrafficCone, 0xFF7A1A, 0xF4F6FB, 0x2B2F38),
          Shaped(ObstacleShape::StripedBarrier, 0xE53935, 0xF4F6FB, 0x2B2F38),
          Shaped(ObstacleShape::StopSign, 0xE53935, 0xF4F6FB, 0x9AA1AD),
          Shaped(ObstacleShape::Bollards, 0xF5D547, 0x1F232B, 0x2B2F38)}},
        {"Snow",
         Color::Hex(0xBFE3F7),
         Scenery(0xCFE3F5, 0x98A9BC, 0xFFFFFF, 0xE8EEF5, 0x6F7F94, 0xFFFFFF, 0xF4F8FC, 0x2E6B4F),
         {Shaped(ObstacleShape::Snowman, 0xF7FAFD, 0xFF8A2A, 0x1F232B),
          Shaped(ObstacleShape::SnowBank, 0xEEF4FA, 0xE53935, 0x1F232B),
          Shaped(ObstacleShape::PineTree, 0x2E6B4F, 0xFFFFFF, 0x6B4A2E),
          Shaped(ObstacleShape::Bollards, 0x7FDBFF, 0xFFFFFF, 0x4A5A70)}},
        {"Desert",
         Color::Hex(0xF5C98A),
         Scenery(0xFFD9A0, 0xB08A5A, 0xFFF1D0, 0xE0C48F, 0x8C6B45, 0xFFFFFF, 0xE8C98F, 0x4E9A4A),
         {Shaped(ObstacleShape::Cactus, 0x4E9A4A, 0xFF6FA8, 0xC9A46C),
          Shaped(ObstacleShape::HayBales, 0xE8C35A, 0xA8822E, 0x8C6B45),
          Shaped(ObstacleShape::Boulder, 0xA0785A, 0x8A6448, 0x8A6448),
          Shaped(ObstacleShape::Bollards, 0x8B5A2B, 0xE53935, 0x5A3A1C)}},
    };
}

}  // namespace

std::vector<std::unique_ptr<EnvironmentSkinProduct>> CreateEnvironmentSkins(int firstId) {
    std::vector<std::unique_ptr<EnvironmentSkinProduct>> skins;
    // Ids follow the table: with firstId 10, City gets 10, Snow 11 and Desert 12.
    int id = firstId;
    for (const EnvironmentSkinLook& look : EnvironmentSkinLooks()) {
        auto skin = std::make_unique<EnvironmentSkinProduct>();
        skin->id = id++;
        skin->productName = look.name;
        skin->storeBackgroundColor = look.storeBackground;
        skin->type = Orvane::StoreProductType::EnvironmentSkin;
        skin->page = Orvane::StorePageName::Page1;
        // The list is still empty only for the first row, so this must run before the push_back
        // below.
        skin->isDefault = skins.empty();
        skin->look = look.look;
        // The look is picked by shopIndex without a range check, but the template is appended in
        // list order. obstaclePrefabs is therefore indexed by shop index only while
        // kParkingObstacleTypes lists its types in that order, from 0 up.
        for (const ParkingElementType& type : kParkingObstacleTypes) {
            skin->obstaclePrefabs.push_back(MakeObstacleTemplate(
                std::string(type.name), type.size, look.obstacles[static_cast<size_t>(type.shopIndex)]));
        }
        skins.push_back(std::move(skin));
    }
    return skins;
}

}  // namespace mm

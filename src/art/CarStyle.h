#pragma once
// CarStyle: what a car level looks like — its body shape, colours, stripes, trim and extras.
// Levels 1..40 are designed one by one and grow fancier (chrome, wings, glowing parts); higher
// levels reuse the top designs with shifted colours. The same style drives the board, the shop
// and the parking modes.

#include "engine/render/Color.h"

#include <cstdint>
#include <string_view>

namespace mm {

enum class CarBody {
    Bubble,
    Hatchback,
    Van,
    Pickup,
    Roadster,
    Coupe,
    Wagon,
    OffRoader,
    Sedan,
    Buggy,
    Muscle,
    Sports,
    Race,
    Truck,
    Super,
    Futuristic,
    Hover,
};

enum class CarStripe { None, Side, Twin, Centre, Checker };
enum class CarTrim { Plastic, Silver, Chrome, Gold };

// Extras, combined as bits.
namespace CarFeature {
enum : uint32_t {
    Spoiler = 1u << 0,
    BigWing = 1u << 1,
    RoofRack = 1u << 2,
    Luggage = 1u << 3,
    Exhaust = 1u << 4,
    HoodScoop = 1u << 5,
    RoofSign = 1u << 6,
    LightBar = 1u << 7,
    Fins = 1u << 8,
    Boosters = 1u << 9,
    Underglow = 1u << 10,
    GlowStrip = 1u << 11,
    Engine = 1u << 12,
    Tanks = 1u << 13,
    SpareWheel = 1u << 14,
};
}

struct CarPalette {
    Color body;
    Color accent;  // stripes, wings, signs
    Color roof;
    Color glow;  // lights and glowing parts
};

struct CarStyle {
    static constexpr int kDesignedLevels = 40;

    int level = 1;
    CarBody body = CarBody::Bubble;
    CarPalette palette;
    CarStripe stripe = CarStripe::None;
    CarTrim trim = CarTrim::Plastic;
    uint32_t features = 0;
    float wheelScale = 1;  // times the body's usual wheel

    bool Has(uint32_t feature) const { return (features & feature) != 0; }
    // Levels below 1 read as level 1.
    static CarStyle ForLevel(int level);
};

std::string_view CarBodyName(CarBody body);
Color CarTrimColor(CarTrim trim);

}  // namespace mm

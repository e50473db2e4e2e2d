/*
 * Maps a car level to the look that the car mesh is built from. Designed levels read one row of a
 * table; higher levels reuse the last ten rows with computed colours, so there is a style for
 * every level above the table too. The colours stay plain numbers in the table and become Color
 * values when ForLevel fills in the style. Two lookups turn a body kind into its name and a trim
 * into its colour.
 */
#include "src/art/CarStyle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mm {

namespace {

using namespace CarFeature;

constexpr Color H(uint32_t rgb) {
    return Color::Hex(rgb);
}

// One table row in compact form. ForLevel copies most fields unchanged and converts the colours.
struct Design {
    CarBody body;
    // Written as 0xRRGGBB. As a roof of 0 means the body colour, a pure black roof can't be asked
    // for; a near-black such as 0x010101 would do.
    uint32_t bodyColor, accent, roof, glow;
    CarStripe stripe;
    CarTrim trim;
    // CarFeature flags joined with |, or 0 for a car without extras.
    uint32_t features;
    // A factor on the wheel radius of the body kind, with 1 as the normal size. The mesh builder
    // also lifts the body by it.
    float wheelScale;
};

// One row per car level, from the first pebble to the grand legend. Roof 0 = body colour.
constexpr std::array<Design, CarStyle::kDesignedLevels> kDesigns{{
    {CarBody::Bubble, 0xFFD23F, 0xFFFFFF, 0, 0xFFF6C8, CarStripe::None, CarTrim::Plastic, 0, 1},
    {CarBody::Bubble, 0x4FC3F7, 0xFFFFFF, 0xFFFFFF, 0xFFF6C8, CarStripe::Side, CarTrim::Plastic, 0, 1},
    {CarBody::Bubble, 0xFF7EB6, 0xFFFFFF, 0xFFFFFF, 0xFFF6C8, CarStripe::Centre, CarTrim::Silver, 0, 1},
    {CarBody::Hatchback, 0x8BD346, 0x2E7D32, 0, 0xFFF6C8, CarStripe::Side, CarTrim::Plastic, 0, 1},
    {CarBody::Van, 0xFF9F1C, 0xFFFFFF, 0xFFFFFF, 0xFFF6C8, CarStripe::Side, CarTrim::Silver,
     RoofRack | Luggage, 1},
    {CarBody::Pickup, 0xE63946, 0xFFFFFF, 0, 0xFFF6C8, CarStripe::None, CarTrim::Silver, 0, 1.05f},
    {CarBody::Roadster, 0x2EC4B6, 0xFFFFFF, 0, 0xFFF6C8, CarStripe::Twin, CarTrim::Silver, 0, 1},
    {CarBody::Coupe, 0x9B5DE5, 0xF15BB5, 0, 0xFFF6C8, CarStripe::Side, CarTrim::Silver, Spoiler, 1},
    {CarBody::Wagon, 0x3A86FF, 0xC68642, 0xFFFFFF, 0xFFF6C8, CarStripe::Side, CarTrim::Silver, RoofRack, 1},
    {CarBody::OffRoader, 0x6A994E, 0xF4D35E, 0x3D5A2A, 0xFFF6C8, CarStripe::Side, CarTrim::Plastic,
     LightBar | SpareWheel, 1},
    {CarBody::Sedan, 0xFFC300, 0x1B1B1B, 0, 0xFFF6C8, CarStripe::Checker, CarTrim::Silver, RoofSign, 1},
    {CarBody::Sedan, 0x1D4ED8, 0x93C5FD, 0, 0xFFF6C8, CarStripe::Side, CarTrim::Chrome, 0, 1},
    {CarBody::Buggy, 0xFF6B35, 0x1B1B1B, 0, 0xFFF6C8, CarStripe::Centre, CarTrim::Plastic, Exhaust, 1},
    {CarBody::Hatchback, 0xF8F9FA, 0xE63946, 0x1D4ED8, 0xFFF6C8, CarStripe::Twin, CarTrim::Silver,
     LightBar | Spoiler, 1},
    {CarBody::Muscle, 0xD62828, 0xFFFFFF, 0, 0xFFF6C8, CarStripe::Twin, CarTrim::Chrome, HoodScoop | Exhaust,
     1},
    {CarBody::Roadster, 0x80ED99, 0xFFFFFF, 0, 0xFFF6C8, CarStripe::Side, CarTrim::Chrome, Fins, 1},
    {CarBody::Sports, 0xF72585, 0x4CC9F0, 0, 0x4CC9F0, CarStripe::Side, CarTrim::Silver, Spoiler | Underglow,
     1},
    {CarBody::Sedan, 0xFF8FAB, 0xFFFFFF, 0xFFFFFF, 0xFFF6C8, CarStripe::Side, CarTrim::Chrome, Fins, 1},
    {CarBody::Muscle, 0x1B1B1E, 0xFF7F11, 0, 0xFFB347, CarStripe::Twin, CarTrim::Chrome, Engine | Exhaust,
     1.15f},
    {CarBody::Sports, 0xFFEA00, 0x111111, 0, 0xFFF6C8, CarStripe::Twin, CarTrim::Silver, Spoiler, 1},
    {CarBody::Muscle, 0x1E3A8A, 0xFACC15, 0, 0xFACC15, CarStripe::Twin, CarTrim::Chrome,
     HoodScoop | Spoiler | Exhaust, 1},
    {CarBody::Sports, 0xA3E635, 0x111827, 0, 0xD9F99D, CarStripe::Centre, CarTrim::Chrome,
     Spoiler | Underglow, 1},
    {CarBody::Super, 0xFB8500, 0x023047, 0, 0xFFF6C8, CarStripe::Twin, CarTrim::Chrome, BigWing | Exhaust, 1},
    {CarBody::Hatchback, 0x00BBF9, 0xF15BB5, 0, 0xF15BB5, CarStripe::Twin, CarTrim::Chrome, Spoiler | Tanks,
     1},
    {CarBody::Race, 0xEF233C, 0xFFFFFF, 0, 0xFFF6C8, CarStripe::Centre, CarTrim::Chrome, BigWing, 1},
    {CarBody::OffRoader, 0x7209B7, 0xFFD60A, 0, 0xFFD60A, CarStripe::Side, CarTrim::Chrome,
     LightBar | Exhaust, 1.35f},
    {CarBody::Truck, 0x457B9D, 0xF1FAEE, 0, 0xFFF6C8, CarStripe::Side, CarTrim::Chrome, Exhaust, 1},
    {CarBody::Super, 0x06D6A0, 0xFFD54A, 0, 0xFFF6C8, CarStripe::Twin, CarTrim::Gold, Spoiler, 1},
    {CarBody::Race, 0xCBD5E1, 0x2563EB, 0, 0x60A5FA, CarStripe::Twin, CarTrim::Chrome, BigWing | Underglow,
     1},
    {CarBody::Super, 0xFF4D00, 0xFFD000, 0, 0xFFB703, CarStripe::Twin, CarTrim::Gold,
     BigWing | Fins | Exhaust, 1},
    {CarBody::OffRoader, 0x374151, 0x38BDF8, 0, 0x38BDF8, CarStripe::Side, CarTrim::Chrome,
     LightBar | Underglow, 1.2f},
    {CarBody::Truck, 0x4B5563, 0xF97316, 0, 0xF97316, CarStripe::Side, CarTrim::Chrome, LightBar | Exhaust,
     1},
    {CarBody::Futuristic, 0xF8FAFC, 0xEF4444, 0, 0xFB923C, CarStripe::Centre, CarTrim::Chrome,
     Boosters | Fins, 1},
    {CarBody::Futuristic, 0x7C3AED, 0x22D3EE, 0, 0x22D3EE, CarStripe::Twin, CarTrim::Chrome,
     GlowStrip | Spoiler, 1},
    {CarBody::Futuristic, 0x111827, 0xE879F9, 0, 0xE879F9, CarStripe::Twin, CarTrim::Chrome,
     GlowStrip | Fins | Underglow, 1},
    {CarBody::Futuristic, 0xFFF7D6, 0xFFC300, 0, 0xFDE68A, CarStripe::Centre, CarTrim::Gold,
     GlowStrip | BigWing, 1},
    {CarBody::Hover, 0x14B8A6, 0xFFD54A, 0, 0x5EEAD4, CarStripe::Twin, CarTrim::Gold, GlowStrip | Fins, 1},
    {CarBody::Hover, 0x6D28D9, 0xF472B6, 0, 0xF472B6, CarStripe::Centre, CarTrim::Chrome,
     GlowStrip | Underglow, 1},
    {CarBody::Hover, 0xE2E8F0, 0x3B82F6, 0, 0x60A5FA, CarStripe::Twin, CarTrim::Chrome,
     GlowStrip | Fins | Boosters, 1},
    {CarBody::Super, 0xFFC93C, 0xFFFFFF, 0, 0xFFF3B0, CarStripe::Twin, CarTrim::Gold,
     BigWing | GlowStrip | Underglow | Exhaust, 1},
}};

// Hue, saturation and value in 0..1 (hue wraps).
Color Hsv(float hue, float saturation, float value) {
    // Dropping the whole part wraps the hue, also for negative values: -0.25 becomes 0.75. Times 6
    // gives the sector number before the point and the place within the sector after it. The % 6
    // catches a tiny negative hue that rounds up to a full turn, which would otherwise give sector
    // 6.
    hue = (hue - std::floor(hue)) * 6;
    int sector = static_cast<int>(hue) % 6;
    float f = hue - std::floor(hue);
    // Within a sector one channel stays at value, one stays at the minimum p, and the third either
    // falls (q) or rises (t) with f. The switch decides which channel plays which part.
    float p = value * (1 - saturation), q = value * (1 - saturation * f),
          t = value * (1 - saturation * (1 - f));
    // For hue 0.618, saturation 0.75 and value 0.95 the scaled hue is 3.708, so sector 3 with f =
    // 0.708. That gives p = 0.2375 and q = 0.4455, a blue of about (0.24, 0.45, 0.95).
    switch (sector) {
        case 0:
            return {value, t, p};
        case 1:
            return {q, value, p};
        case 2:
            return {p, value, t};
        case 3:
            return {p, q, value};
        case 4:
            return {t, p, value};
        // Sector 5, from magenta back to red. Being the default, it also makes every path return a
        // colour.
        default:
            return {value, p, q};
    }
}

}  // namespace

CarStyle CarStyle::ForLevel(int level) {
    // Zero and negative levels count as level 1, which keeps the row index from going negative.
    // The style stores this corrected level, not the one passed in.
    level = std::max(level, 1);
    // Past the table the last ten rows repeat in turn. With 40 designed levels, level 41 takes row
    // 30, level 50 row 39 and level 51 row 30 again.
    int row =
        level <= kDesignedLevels ? level - 1 : kDesignedLevels - 10 + (level - kDesignedLevels - 1) % 10;
    const Design& d = kDesigns[row];
    CarStyle style;
    style.level = level;
    style.body = d.body;
    // The order is body, accent, roof, glow, the same as in the generated palette below.
    style.palette = {H(d.bodyColor), H(d.accent), H(d.roof ? d.roof : d.bodyColor), H(d.glow)};
    style.stripe = d.stripe;
    style.trim = d.trim;
    style.features = d.features;
    style.wheelScale = d.wheelScale;
    // Body kind, stripe, features and wheel size stay those of the reused row; its colours and
    // trim are replaced.
    if (level > kDesignedLevels) {
        // Beyond the designed range: the top designs again in fresh bright colours (golden-ratio
        // steps around the hue circle never repeat), gold trim and glowing underneath.
        float hue = 0.618034f * static_cast<float>(level - kDesignedLevels);
        // Accent and glow take the opposite hue, half a turn away, so they stand out from the
        // body. The glow is the paler of the two because of its lower saturation. The roof repeats
        // the body colour, so a separate roof colour in the row has no effect here.
        style.palette = {Hsv(hue, 0.75f, 0.95f), Hsv(hue + 0.5f, 0.55f, 1), Hsv(hue, 0.75f, 0.95f),
                         Hsv(hue + 0.5f, 0.35f, 1)};
        style.trim = CarTrim::Gold;
        // Added to the row's own flags, so a design that already has Underglow is unchanged by
        // this.
        style.features |= Underglow;
    }
    return style;
}

// The names must follow the order of CarBody, as its value is the index; a new body kind needs an
// entry here and a row in the shape table of the car mesh. The index isn't checked, so body has to
// be a real enum value. The views point at string literals and stay valid for the whole run.
std::string_view CarBodyName(CarBody body) {
    static constexpr std::array<std::string_view, 17> kNames{
        "Bubble", "Hatchback", "Van",    "Pickup", "Roadster", "Coupe", "Wagon",      "OffRoader", "Sedan",
        "Buggy",  "Muscle",    "Sports", "Race",   "Truck",    "Super", "Futuristic", "Hover"};
    return kNames[static_cast<size_t>(body)];
}

Color CarTrimColor(CarTrim trim) {
    // The switch has no default, so compilers that warn about unhandled enum values can point out
    // a new trim.
    switch (trim) {
        case CarTrim::Plastic:
            return H(0x2B2F3A);
        case CarTrim::Silver:
            return H(0xB8BFCC);
        case CarTrim::Chrome:
            return H(0xE6EEFF);
        case CarTrim::Gold:
            return H(0xFFCE3A);
    }
    // Reached for a value outside the enum, which gets the Plastic colour.
    return H(0x2B2F3A);
}

}  // namespace mm

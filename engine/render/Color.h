#pragma once
// Color: linear RGBA in 0..1, the colour type of every renderer, material and UI control.

#include <glm/glm.hpp>

#include <cstdint>

namespace mm {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}

    // 0xRRGGBB or 0xRRGGBBAA (when `hasAlpha`).
    static constexpr Color Hex(uint32_t rgb, bool hasAlpha = false) {
        if (!hasAlpha) rgb = (rgb << 8) | 0xFFu;
        return {((rgb >> 24) & 0xFF) / 255.f, ((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f,
                (rgb & 0xFF) / 255.f};
    }
    static Color Lerp(const Color& a, const Color& b, float t);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    // Packed as bytes R, G, B, A in memory (vertex colour layout).
    uint32_t ToRgba8() const;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace mm

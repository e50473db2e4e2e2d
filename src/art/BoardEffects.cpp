/*
 * Fills particle systems, lines and a text style with the fixed looks of the board's effects. Each
 * particle preset runs Reset first and then writes its own values, so one system can be passed
 * from preset to preset. Sizes, speeds and gravity grow with `scale`, while times, counts and
 * colours do not. The two particle pictures are computed pixel by pixel and kept until the render
 * device changes.
 */
#include "src/art/BoardEffects.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mm {

namespace {

// Clears what one preset sets and another leaves alone.
void Reset(ParticleSystem& system) {
    // Duration, looping, lifetime, speed, size, cone angle and particle limit are not reset,
    // because each preset here assigns them; a new preset must do so too.
    system.bursts.clear();
    system.colorOverLifetime.clear();
    system.rateOverTime = 0;
    system.gravity = {0, 0, 0};
    system.endSizeMultiplier = 1;
    system.startColor = Color::White();
    // GoldBurst and the particle SpeedTrail set no sprite, and would otherwise keep the star or
    // glow of an earlier preset.
    system.sprite = {};
}

constexpr int kSpriteSize = 64;

// White pixels whose alpha comes from `shape` over -1..1 on both axes.
template <typename Shape>
std::shared_ptr<Texture> MakeAlphaTexture(Shape shape) {
    // Starting from 255 leaves the colour channels white, so the loop has only alpha to write.
    std::vector<uint8_t> pixels(kSpriteSize * kSpriteSize * 4, 255);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            // Samples pixel centres, from -0.984 to 0.984, which keeps the picture symmetrical.
            float u = (x + 0.5f) / kSpriteSize * 2 - 1, v = (y + 0.5f) / kSpriteSize * 2 - 1;
            // The shapes may exceed 1 (Spark reaches 2.5 at its centre), and the cast to a byte
            // needs the range 0 to 1.
            float a = std::clamp(shape(u, v), 0.f, 1.f);
            pixels[(y * kSpriteSize + x) * 4 + 3] = static_cast<uint8_t>(a * 255 + 0.5f);
        }
    return Texture::Create(kSpriteSize, kSpriteSize, pixels.data());
}

// A star with four long points and a bright core.
float Spark(float u, float v) {
    float ax = std::abs(u), ay = std::abs(v), d = std::sqrt(u * u + v * v);
    // Each term is a thin diamond that reaches 1 along one axis and 0.22 along the other; the
    // larger of the two forms the cross.
    float rays = std::max(1 - ax / 0.22f - ay, 1 - ay / 0.22f - ax);
    float core = std::max(0.f, 1 - d / 0.55f);
    return std::max(rays, 0.f) + core * core * 1.5f;
}

// A round light, bright in the middle and fading smoothly to nothing at the rim.
float Glow(float u, float v) {
    // Holding the distance at 1 keeps the corners empty. At 1.41 the squared falloff would rise
    // again, to about 0.22.
    float d = std::min(1.f, std::sqrt(u * u + v * v));
    return (1 - d) * (1 - d) * 1.3f;
}

Sprite CachedSprite(std::shared_ptr<Texture>& texture, uint64_t& serial, float (*shape)(float, float)) {
    // A texture belongs to the device that made it, so a changed serial means drawing it anew.
    // Texture and serial are the caller's statics, and each sprite function needs its own pair.
    if (!texture || serial != RenderSystem::Device().Serial()) {
        texture = MakeAlphaTexture(shape);
        serial = RenderSystem::Device().Serial();
    }
    return Sprite::FromTexture(texture);
}

}  // namespace

Sprite BoardEffects::SparkSprite() {
    static std::shared_ptr<Texture> texture;
    static uint64_t serial = 0;
    return CachedSprite(texture, serial, Spark);
}

Sprite BoardEffects::GlowSprite() {
    static std::shared_ptr<Texture> texture;
    static uint64_t serial = 0;
    return CachedSprite(texture, serial, Glow);
}

void BoardEffects::Firework(ParticleSystem& s, float scale) {
    Reset(s);
    s.duration = 0.8f;
    s.isLooping = false;
    // Both bursts together make 40 particles, within the limit of 64.
    s.bursts = {{0, 28}, {0.08f, 12}};
    s.startLifetime = {0.45f, 0.8f};
    s.startSpeed = glm::vec2(2.2f, 4.2f) * scale;
    s.startSize = glm::vec2(0.3f, 0.5f) * scale;
    s.endSizeMultiplier = 0.4f;
    s.coneAngle = 180;
    s.gravity = glm::vec3(0, -3.5f, 0) * scale;
    s.colorOverLifetime = {{0, Color::Hex(0xFFF6C8)},
                           {0.3f, Color::Hex(0xFFD23F)},
                           {0.7f, Color::Hex(0xFF6B35).WithAlpha(0.85f)},
                           {1, Color::Hex(0xF72585).WithAlpha(0)}};
    s.maxParticles = 64;
    s.sprite = SparkSprite();
}

void BoardEffects::Sunshine(ParticleSystem& s, float scale) {
    Reset(s);
    s.duration = 0.8f;
    s.isLooping = false;
    s.bursts = {{0, 2}, {0.1f, 2}};
    s.startLifetime = {0.6f, 0.8f};
    s.startSpeed = {0, 0.05f * scale};
    s.startSize = glm::vec2(1.6f, 2.0f) * scale;
    s.endSizeMultiplier = 1.6f;
    s.coneAngle = 180;
    // Alpha starts at zero and peaks a quarter into the particle's life, so the light swells in
    // instead of popping up.
    s.colorOverLifetime = {
        {0, Color(1, 0.96f, 0.65f, 0)}, {0.25f, Color(1, 0.96f, 0.65f, 0.9f)}, {1, Color(1, 0.85f, 0.4f, 0)}};
    s.maxParticles = 8;
    s.sprite = GlowSprite();
}

void BoardEffects::StarSparkle(ParticleSystem& s, float scale) {
    Reset(s);
    s.duration = 1;
    s.isLooping = true;
    // At most about 28 sparkles are alive at once (50 a second for up to 0.55 seconds), below the
    // limit of 40.
    s.rateOverTime = 50;
    s.startLifetime = {0.3f, 0.55f};
    s.startSpeed = glm::vec2(0.2f, 0.7f) * scale;
    s.startSize = glm::vec2(0.25f, 0.4f) * scale;
    s.endSizeMultiplier = 0;
    s.coneAngle = 180;
    s.colorOverLifetime = {
        {0, Color::Hex(0xFFFFFF)}, {0.5f, Color::Hex(0xFFE066)}, {1, Color::Hex(0xFFB000).WithAlpha(0)}};
    s.maxParticles = 40;
    s.sprite = SparkSprite();
}

void BoardEffects::GoldBurst(ParticleSystem& s, float scale) {
    Reset(s);
    s.duration = 1;
    s.isLooping = false;
    s.bursts = {{0, 24}};
    s.startLifetime = {0.7f, 1.0f};
    s.startSpeed = glm::vec2(3, 5) * scale;
    s.startSize = glm::vec2(0.16f, 0.24f) * scale;
    s.coneAngle = 35;
    s.gravity = glm::vec3(0, -9, 0) * scale;
    s.startColor = Color::Hex(0xFFD23F);
    s.colorOverLifetime = {
        {0, Color::White()}, {0.75f, Color(1, 0.9f, 0.6f, 1)}, {1, Color(1, 0.8f, 0.4f, 0)}};
    s.maxParticles = 32;
}

void BoardEffects::SpeedTrail(ParticleSystem& s, const Color& color, float scale) {
    Reset(s);
    s.duration = 1;
    s.isLooping = true;
    s.rateOverTime = 45;
    s.startLifetime = {0.35f, 0.45f};
    s.startSpeed = {0, 0.05f * scale};
    s.startSize = glm::vec2(0.26f, 0.32f) * scale;
    s.endSizeMultiplier = 0.25f;
    s.coneAngle = 180;
    s.startColor = color;
    // These keys are white and only fade; the hue comes from startColor.
    s.colorOverLifetime = {{0, Color(1, 1, 1, 0.85f)}, {1, Color(1, 1, 1, 0)}};
    s.maxParticles = 40;
}

// Unlike the particle presets this resets nothing: fields of the line not assigned here keep their
// values.
void BoardEffects::SpeedTrail(LineRenderer& line, const Color& color, float scale) {
    line.startWidth = 0.3f * scale;
    line.endWidth = 0.02f * scale;
    line.startColor = color.WithAlpha(0.85f);
    line.endColor = color.WithAlpha(0);
    line.alignment = LineAlignment::View;
    line.useWorldSpace = true;
}

TextStyle BoardEffects::PayoutText(int pixelSize) {
    TextStyle style;
    style.font = "Comfortaa-Bold";
    style.pixelSize = pixelSize;
    style.color = Color::Hex(0xFFE066);
    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    // Whole-number division: size 40 gives an outline of 3, and sizes below 36 stay at 2. The
    // shadow offset divides by a float and keeps its fraction, about -2.86 at size 40.
    style.outlineWidth = std::max(2, pixelSize / 12);
    style.outlineColor = Color::Hex(0x7A4A00);
    style.shadowOffset = {0, -pixelSize / 14.f};
    style.shadowColor = Color(0, 0, 0, 0.45f);
    return style;
}

}  // namespace mm

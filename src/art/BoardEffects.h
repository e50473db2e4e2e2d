#pragma once
// BoardEffects: how the board's effects look — particle set-ups for the firework, the glow, the
// star sparkle, the gold spray at the finish line and the trail behind cars on the track, and
// the style of the floating payout text. Sizes are in world units for a board cell about one
// unit wide; `scale` adapts them to other boards.

#include "engine/render/Color.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace mm {

struct BoardEffects {
    // A one-shot burst of star sparks (boxes opening, icons arriving).
    static void Firework(ParticleSystem& system, float scale = 1);
    // A soft light that swells and fades behind a merge.
    static void Sunshine(ParticleSystem& system, float scale = 1);
    // Sparkles trailing a flying experience star.
    static void StarSparkle(ParticleSystem& system, float scale = 1);
    // Coins spraying up from the finish line at a lap payout.
    static void GoldBurst(ParticleSystem& system, float scale = 1);
    // The streak behind a car on the track, in the car level's trail colour; emits while playing.
    static void SpeedTrail(ParticleSystem& system, const Color& color, float scale = 1);
    static void SpeedTrail(LineRenderer& line, const Color& color, float scale = 1);
    // The floating "+amount" over a car that finished a lap.
    static TextStyle PayoutText(int pixelSize = 40);

    // Particle pictures made in code: a four-pointed star and a soft round light.
    static Sprite SparkSprite();
    static Sprite GlowSprite();
};

}  // namespace mm

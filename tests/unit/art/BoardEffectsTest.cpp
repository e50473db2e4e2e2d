/*
 * Runs the board effects on real particle systems and a line renderer, stepping time by hand and
 * checking particle counts, colours and widths rather than pixels. The fixture's null renderer is
 * therefore enough. Each system is created on a fresh object, configured by a BoardEffects
 * function and then inspected.
 */
#include "ArtFixture.h"
#include "engine/core/GameObject.h"
#include "src/art/BoardEffects.h"

#include <functional>

using namespace mm;

namespace {

class BoardEffectsTest : public ArtFixture {};

}  // namespace

TEST_F(BoardEffectsTest, OneShotEffectsBurstAndDieOutLoopingOnesKeepGoing) {
    struct Case {
        const char* what;
        // Wraps the call so that effects with extra arguments fit the same table.
        std::function<void(ParticleSystem&)> setup;
        bool isOneShot;
    };
    const Case cases[] = {
        {"firework", [](ParticleSystem& s) { BoardEffects::Firework(s); }, true},
        {"sunshine", [](ParticleSystem& s) { BoardEffects::Sunshine(s); }, true},
        {"gold burst", [](ParticleSystem& s) { BoardEffects::GoldBurst(s, 2); }, true},
        {"star sparkle", [](ParticleSystem& s) { BoardEffects::StarSparkle(s); }, false},
        {"speed trail", [](ParticleSystem& s) { BoardEffects::SpeedTrail(s, Color::Hex(0x4CC9F0)); }, false},
    };
    for (const Case& c : cases) {
        auto* system = GameObject::Create(c.what)->AddComponent<ParticleSystem>();
        // Set up over a system that was another effect before (pooled objects get reused).
        BoardEffects::GoldBurst(*system);
        c.setup(*system);
        system->Play();
        // The peak is kept over the first half second, since a burst may already be thinning out
        // by its last frame.
        int most = 0;
        for (int frame = 0; frame < 30; ++frame) {
            system->Simulate(1 / 60.f);
            most = std::max(most, system->ParticleCount());
        }
        EXPECT_GT(most, 0) << c.what;
        EXPECT_LE(most, system->maxParticles) << c.what;
        for (int frame = 0; frame < 180; ++frame) system->Simulate(1 / 60.f);
        // By now 30 + 180 steps of 1/60 s have passed, 3.5 seconds in all, so a one-shot effect
        // must have ended within that time.
        EXPECT_EQ(system->IsAlive(), !c.isOneShot) << c.what;
    }
}

TEST_F(BoardEffectsTest, TrailFadesFromTheCarsColourToNothing) {
    const Color color = Color::Hex(0xF72585);
    auto* system = GameObject::Create("trail")->AddComponent<ParticleSystem>();
    BoardEffects::SpeedTrail(*system, color);
    // 0 and 1 are the start and end of the fade.
    Color start = system->ColorAt(0), end = system->ColorAt(1);
    EXPECT_NEAR(start.r, color.r, 1e-4f);
    EXPECT_NEAR(start.b, color.b, 1e-4f);
    EXPECT_GT(start.a, 0.5f);
    EXPECT_EQ(end.a, 0);

    auto* line = GameObject::Create("line trail")->AddComponent<LineRenderer>();
    BoardEffects::SpeedTrail(*line, color);
    // Alpha is set to 1 before comparing, so the line may start translucent but its colour must
    // match exactly.
    EXPECT_EQ(line->startColor.WithAlpha(1), color);
    EXPECT_EQ(line->endColor.a, 0);
    EXPECT_GT(line->startWidth, line->endWidth);
}

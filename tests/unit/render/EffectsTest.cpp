// Particles and lines: emission, life and colour over time; ribbon geometry.

#include "RecordingDevice.h"
#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

using namespace mm;

namespace {

// Tests particle systems and line ribbons without drawing to a screen. The particle tests build a
// stopped system, set its emission, start it and step time by hand, then compare particle counts.
// Two others let Runtime::Step drive the system, to cover starting on awake and independence from
// the shared random sequence. The ribbon test collects a line into a batch, ends the batch on a
// recording device and reads the vertices back.
class EffectsTest : public RenderFixture {
protected:
    static ParticleSystem* MakeParticles() {
        auto* particles = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        particles->Stop(true);  // tests start it themselves
        // With no rate and a life of 10 seconds, longer than any run here, the count equals what
        // the test itself made the system emit.
        particles->rateOverTime = 0;
        particles->startLifetime = {10, 10};
        return particles;
    }
    // Runs whole steps only: 2.05 s takes 21 steps and ends at 2.1 s, while 0 s takes none. The
    // small margin keeps rounding in the summed time from adding an extra step.
    static void Run(ParticleSystem* particles, float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) particles->Simulate(step);
    }
};

}  // namespace

TEST_F(EffectsTest, ParticlesEmitInBurstsAndContinuously) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleSystem::Burst> bursts;
        bool isLooping;
        float seconds;
        int expected;
    };
    // The counts rest on a cycle of one second, which is not set here. Over 2.05 s the burst at 0
    // fires at 0, 1 and 2 s and the one at 0.5 fires at 0.5 and 1.5 s, giving 3 * 3 + 4 * 2 = 17.
    const Case cases[] = {
        {"burst at the start fires on Play", 0, {{0, 12}}, false, 0, 12},
        {"later burst fires when reached", 0, {{0.5f, 7}}, false, 0.4f, 0},
        {"later burst fires when reached", 0, {{0.5f, 7}}, false, 0.6f, 7},
        {"bursts repeat each loop", 0, {{0, 3}, {0.5f, 4}}, true, 2.05f, 3 * 3 + 4 * 2},
        {"bursts do not repeat without looping", 0, {{0, 3}}, false, 2.05f, 3},
        {"continuous rate", 10, {}, true, 1.0f, 10},
        {"rate stops with the cycle when not looping", 10, {}, false, 3.0f, 10},
        {"capped at maxParticles", 1000, {}, true, 2.0f, 50},
    };
    for (const Case& c : cases) {
        ParticleSystem* particles = MakeParticles();
        particles->rateOverTime = c.rate;
        particles->bursts = c.bursts;
        particles->isLooping = c.isLooping;
        // Above every other case's count, so only the capped case reaches it.
        particles->maxParticles = 50;
        particles->Play();
        Run(particles, c.seconds);
        EXPECT_EQ(particles->ParticleCount(), c.expected) << c.what << " after " << c.seconds << " s";
    }
}

TEST_F(EffectsTest, ParticlesDieAtTheEndOfTheirLife) {
    ParticleSystem* particles = MakeParticles();
    particles->startLifetime = {0.5f, 0.5f};
    particles->isLooping = false;
    particles->bursts = {{0, 5}};
    particles->Play();
    Run(particles, 0.4f);
    EXPECT_EQ(particles->ParticleCount(), 5);
    // Goes past both the half-second life and the one-second cycle, so no particle is left and
    // none is still to come.
    Run(particles, 1.2f);
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsAlive());

    particles->Play();
    // The burst at time zero fires within Play, so this has to remove live particles, not just end
    // emission.
    particles->Stop(true);
    EXPECT_EQ(particles->ParticleCount(), 0);
}

TEST_F(EffectsTest, PlayOnAwakeStartsWithTheSetUpMadeAfterAddingAndRespectsAnEarlyStop) {
    auto* burst = GameObject::Create("burst")->AddComponent<ParticleSystem>();
    burst->rateOverTime = 0;
    burst->bursts = {{0, 6}};
    auto* stopped = GameObject::Create("stopped")->AddComponent<ParticleSystem>();
    stopped->Stop();
    // Play on awake must pick up the bursts set after AddComponent, and must not override the Stop
    // made before this first step.
    Runtime::Step(0.01f);
    EXPECT_EQ(burst->ParticleCount(), 6);
    EXPECT_FALSE(stopped->IsPlaying());
    EXPECT_EQ(stopped->ParticleCount(), 0);
}

TEST_F(EffectsTest, ParticlesUpdateWithTheFrameAndLeaveTheGameRandomAlone) {
    Random::Seed(42);
    // The first value after the seed; drawing it again at the end shows whether emission used up
    // shared random numbers.
    float expected = Random::Value();
    Random::Seed(42);
    auto* particles = GameObject::Create("fx")->AddComponent<ParticleSystem>();  // plays on awake
    particles->rateOverTime = 100;
    for (int i = 0; i < 10; ++i) Runtime::Step(0.05f);
    // Without live particles the random check below would prove nothing.
    EXPECT_GT(particles->ParticleCount(), 0);
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(EffectsTest, ColourOverLifeBlendsBetweenKeys) {
    ParticleSystem* particles = MakeParticles();
    particles->startColor = {1, 1, 1, 0.5f};
    EXPECT_EQ(particles->ColorAt(0.7f), particles->startColor) << "no keys";
    particles->colorOverLifetime = {{0.2f, {1, 0, 0, 1}}, {0.6f, {0, 0, 1, 1}}, {1, {0, 0, 1, 0}}};
    struct Case {
        float life;
        Color expected;
    };
    // Keys multiply the start colour and hold beyond both ends. Life 0.8 is halfway from 0.6 to 1,
    // so alpha is 0.5 from the keys times 0.5 from the start, 0.25.
    const Case cases[] = {{0, {1, 0, 0, 0.5f}},     {0.2f, {1, 0, 0, 0.5f}}, {0.4f, {0.5f, 0, 0.5f, 0.5f}},
                          {0.8f, {0, 0, 1, 0.25f}}, {1, {0, 0, 1, 0}},       {2, {0, 0, 1, 0}}};
    for (const Case& c : cases) {
        Color got = particles->ColorAt(c.life);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.life;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.life;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.life;
    }
}

TEST_F(EffectsTest, LineRibbonTapersAndBlendsAlongItsLength) {
    Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->startWidth = 2;
    line->endWidth = 0;
    line->startColor = Color::White();
    line->endColor = Color::Black();
    line->AddPoint({0, 0, 0});
    line->AddPoint({5, 0, 0});
    line->AddPoint({10, 0, 0});
    EXPECT_FLOAT_EQ(line->Length(), 10);

    RecordingDevice device;
    Batch2D batch;
    std::vector<MeshItem> meshes;
    batch.Begin(camera->ViewProjectionMatrix(), {0, 0, 360, 640}, true);
    RenderContext context{*camera, {0, 0, -10}, {0, 0, 1}, batch, meshes};
    line->Collect(context);
    batch.End(device);
    ASSERT_EQ(device.draws.size(), 1u);
    const auto& v = device.draws[0].vertices;
    // Two vertices for each of three points; two segments of two triangles make the 12 indices.
    // The checks below index up to v[5], so a wrong size must end the test here.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(device.draws[0].indexCount, 12u);
    // Facing the camera on -Z, the ribbon spreads along Y: full width at the start, none at the end.
    EXPECT_NEAR(std::abs(v[0].position.y - v[1].position.y), 2, 1e-5f);
    // The middle point is 5 along a length of 10, so width and colour are both halfway.
    EXPECT_NEAR(std::abs(v[2].position.y - v[3].position.y), 1, 1e-5f);
    EXPECT_NEAR(std::abs(v[4].position.y - v[5].position.y), 0, 1e-5f);
    EXPECT_EQ(v[0].color, Color::White().ToRgba8());
    EXPECT_EQ(v[2].color, Color(0.5f, 0.5f, 0.5f).ToRgba8());

    line->SetPositionCount(1);
    EXPECT_EQ(line->PositionCount(), 1);
    // The dropped third point was at x = 10, so a zero here shows that its old position does not
    // come back.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), glm::vec3(0)) << "grown points repeat the last one";
}

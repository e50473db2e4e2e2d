#pragma once
// ParticleSystem: camera-facing particles emitted in bursts and continuously from a cone around
// the object's up axis, with colour and size over their life. Particles live in world space,
// so a moving emitter leaves a trail. Its own seeded generator keeps effects from disturbing the
// game's random sequence.

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <random>
#include <vector>

namespace mm {

class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 10;
    };
    struct ColorKey {
        float time;  // 0..1 of the particle's life
        Color color;
    };

    float duration = 1;  // one cycle; bursts repeat each cycle when looping
    bool isLooping = true;
    bool playOnAwake = true;  // starts before the first frame, unless played or stopped already
    float rateOverTime = 10;  // particles per second while playing
    std::vector<Burst> bursts;
    glm::vec2 startLifetime{1, 1};  // min, max seconds
    glm::vec2 startSpeed{1, 2};     // min, max units per second
    glm::vec2 startSize{0.1f, 0.2f};
    Color startColor = Color::White();
    std::vector<ColorKey> colorOverLifetime;  // multiplies startColor; empty = constant
    float endSizeMultiplier = 1;              // size at the end of life, times the start size
    float coneAngle = 25;                     // degrees from the up axis; 180 emits all around
    glm::vec3 gravity{0};
    int maxParticles = 500;
    bool useUnscaledTime = false;
    Sprite sprite;  // without a texture particles are soft-edged discs
    uint32_t randomSeed = 1;

    void Play();
    // Stops emitting; live particles finish their life unless `clear`.
    void Stop(bool clear = false);
    void Emit(int count);
    void Simulate(float deltaSeconds);
    bool IsPlaying() const { return _IsPlaying; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _IsPlaying || !_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_Particles.size()); }
    Color ColorAt(float lifeFraction) const;

    void Start() override;
    void Update() override;
    bool WantsUpdate() const override { return true; }
    void Collect(RenderContext& context) override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
    };

    float Range(glm::vec2 range);

    std::vector<Particle> _Particles;
    std::mt19937 _Random;
    bool _IsSeeded = false;
    bool _IsPlaying = false;
    bool _IsControlled = false;  // Play or Stop called
    float _CycleTime = 0;
    float _EmitDebt = 0;  // fraction of a particle owed to the continuous rate
};

}  // namespace mm

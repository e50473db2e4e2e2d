/*
 * Emits, moves and draws particles. Update passes a time step to Simulate, which advances the live
 * particles, drops expired ones and, while playing, emits new ones from the bursts and the steady
 * rate; Collect draws those that remain. The generator is seeded once, at the first Play or Emit,
 * so later changes to randomSeed have no effect.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace mm {

// Playing from Start rather than Awake lets the code that added the system set it up first.
void ParticleSystem::Start() {
    if (playOnAwake && !_IsControlled) Play();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// Restarts the cycle but keeps live particles and the generator's state, so a second Play does not
// repeat the same random values.
void ParticleSystem::Play() {
    if (!_IsSeeded) {
        _Random.seed(randomSeed);
        _IsSeeded = true;
    }
    _IsPlaying = _IsControlled = true;
    _CycleTime = 0;
    _EmitDebt = 0;
    // Bursts at the very start fire now rather than a frame late.
    for (const Burst& burst : bursts)
        if (burst.time <= 0) Emit(burst.count);
}

void ParticleSystem::Stop(bool clear) {
    _IsPlaying = false;
    _IsControlled = true;
    if (clear) _Particles.clear();
}

float ParticleSystem::Range(glm::vec2 range) {
    return range.x + (range.y - range.x) * std::uniform_real_distribution<float>(0.f, 1.f)(_Random);
}

// Works whether or not the system is playing. Particles beyond maxParticles are dropped: with 495
// alive and a limit of 500, Emit(10) adds 5.
void ParticleSystem::Emit(int count) {
    if (!_IsSeeded) {
        _Random.seed(randomSeed);
        _IsSeeded = true;
    }
    const Transform* t = GetTransform();
    glm::vec3 origin = t->Position(), up = t->Up(), right = t->Right(), forward = t->Forward();
    // An even spread of cosTheta covers equal areas equally, where an even spread of angles would
    // crowd the axis. A cone of 25 degrees draws it from about 0.906 to 1, and 180 degrees from -1
    // to 1.
    float maxAngle = glm::radians(std::clamp(coneAngle, 0.f, 180.f));
    for (int i = 0; i < count && static_cast<int>(_Particles.size()) < maxParticles; ++i) {
        // Uniform over the spherical cap around `up`.
        float cosTheta = 1 - Range({0, 1}) * (1 - std::cos(maxAngle));
        // Rounding could push the difference just below zero, and its root would be NaN.
        float sinTheta = std::sqrt(std::max(0.f, 1 - cosTheta * cosTheta));
        float phi = Range({0, glm::two_pi<float>()});
        glm::vec3 direction = up * cosTheta + (right * std::cos(phi) + forward * std::sin(phi)) * sinTheta;
        // The lifetime floor keeps the division by lifetime in Collect valid. Speed, lifetime and
        // size are drawn in this order, so reordering them changes what a seed produces.
        _Particles.push_back({origin, direction * Range(startSpeed), 0, std::max(1e-3f, Range(startLifetime)),
                              Range(startSize)});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) return;
    for (Particle& p : _Particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before any are emitted, which makes room under maxParticles.
    std::erase_if(_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_IsPlaying) return;

    float previous = _CycleTime;
    _CycleTime += dt;
    // The range excludes its start and includes its end, so a burst on the boundary of two steps
    // fires once. Bursts at time 0 are left to Play and to the wrap below.
    for (const Burst& burst : bursts)
        if (burst.time > previous && burst.time <= _CycleTime) Emit(burst.count);
    // At 10 per second, a step of 0.016 adds 0.16; the seventh reaches 1.12, which emits one
    // particle and carries 0.12 over.
    _EmitDebt += rateOverTime * dt;
    int whole = static_cast<int>(_EmitDebt);
    _EmitDebt -= whole;
    Emit(whole);
    if (_CycleTime >= duration) {
        if (!isLooping) {
            _IsPlaying = false;
            return;
        }
        // The overshoot carries into the next cycle: 1.02 with a duration of 1 becomes 0.02, and
        // bursts up to there fire now. The floor keeps a zero duration out of fmod.
        _CycleTime = std::fmod(_CycleTime, std::max(duration, 1e-3f));
        for (const Burst& burst : bursts)
            if (burst.time <= _CycleTime) Emit(burst.count);
    }
}

// Keys must be in ascending time order. Between keys at 0.2 and 0.6, a life of 0.3 blends a
// quarter of the way; outside them the nearest key holds.
Color ParticleSystem::ColorAt(float life) const {
    if (colorOverLifetime.empty()) return startColor;
    const auto& keys = colorOverLifetime;
    if (life <= keys.front().time) return startColor * keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i)
        if (life <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float t = span > 0 ? (life - keys[i - 1].time) / span : 1;
            return startColor * Color::Lerp(keys[i - 1].color, keys[i].color, t);
        }
    return startColor * keys.back().color;
}

void ParticleSystem::Collect(RenderContext& context) {
    if (_Particles.empty()) return;
    Batch2D& batch = context.batch;
    batch.SetSortingOrder(sortingOrder);
    // Each particle sets its own transform; the renderers after this one start from the world.
    const glm::mat4 world = batch.GetTransform();
    // All particles share the camera's rotation, so they lie parallel to its view plane.
    glm::mat4 facing = glm::mat4_cast(context.camera.GetTransform()->Rotation());
    ShapeStyle disc;
    for (const Particle& p : _Particles) {
        float life = p.age / p.lifetime;
        float size = p.size * (1 + (endSizeMultiplier - 1) * life);
        // Applies right to left: the unit shape is scaled, turned to the camera, then moved into
        // place.
        batch.SetTransform(glm::scale(glm::translate(glm::mat4(1), p.position) * facing, glm::vec3(size)));
        Color color = ColorAt(life);
        if (sprite.texture) {
            batch.DrawSprite(sprite, Rect::FromCenter({0, 0}, {1, 1}), color);
        } else {
            // A soft disc: opaque centre fading to the rim.
            disc.fill = color;
            disc.borderColor = color.WithAlpha(color.a * 0.35f);
            disc.borderWidth = 0.2f;
            batch.DrawCircle({0, 0}, 0.5f, disc);
        }
    }
    batch.SetTransform(world);
}

}  // namespace mm

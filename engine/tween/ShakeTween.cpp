/*
 * Shakes a vector by playing a zigzag of offsets around its starting value. Begin reads that value
 * and builds the whole list once; Render then blends between neighbouring offsets, so Begin must
 * have run first, which TweenCore::Seek sees to.
 */
#include "engine/tween/ShakeTween.h"

#include "engine/core/Random.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace mm {
namespace {

glm::vec3 RandomDirection() {
    for (;;) {
        glm::vec3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        float length = glm::length(v);
        // Keeping only points inside the unit ball stops directions from crowding towards the
        // cube's corners; very short vectors are dropped before the division.
        if (length > 0.01f && length <= 1) return v / length;
    }
}

}  // namespace

ShakeTween::ShakeTween(ValueTween<glm::vec3>::Getter getter, ValueTween<glm::vec3>::Setter setter,
                       float duration, const ShakeSettings& settings)
    : TweenCore(duration, Ease::Linear),
      _Getter(std::move(getter)),
      _Setter(std::move(setter)),
      _Settings(settings) {}

void ShakeTween::Begin() {
    _Origin = _Getter();
    // Vibrato 10 over 0.5 s gives 5 shakes: four offsets between two zeros. The minimum of 2
    // leaves at least one real offset.
    int shakes = std::max(2, static_cast<int>(std::lround(_Settings.vibrato * Duration())));
    _Offsets.assign(1, glm::vec3(0));
    glm::vec3 direction = RandomDirection();
    for (int i = 1; i < shakes; ++i) {
        // Each shake swings back past the rest point, turned by a random angle.
        glm::vec3 axis = glm::cross(direction, RandomDirection());
        // Nearly parallel directions have no usable cross product to normalize.
        if (glm::length(axis) < 1e-4f) axis = glm::vec3(0, 0, 1);
        float angle = glm::radians(Random::Range(-_Settings.randomness, _Settings.randomness));
        direction = glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * -direction);
        // With 5 shakes the factors are 1, 0.8, 0.6 and 0.4.
        float fade =
            _Settings.isFadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(shakes) : 1.0f;
        _Offsets.push_back(direction * _Settings.strength * fade);
    }
    _Offsets.push_back(glm::vec3(0));
}

void ShakeTween::Render(float eased, bool) {
    float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(_Offsets.size() - 1);
    // At progress 1 this keeps index + 1 inside the list: with 6 entries, index is 4 and the blend
    // factor 1.
    size_t index = std::min(static_cast<size_t>(along), _Offsets.size() - 2);
    glm::vec3 offset = Blend(_Offsets[index], _Offsets[index + 1], along - static_cast<float>(index));
    _Setter(_Origin + offset);
}

}  // namespace mm

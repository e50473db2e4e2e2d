#pragma once
// ShakeTween: jitters a vector (a local position or a scale) around the value it had when the
// shake began, and ends exactly there.

#include "engine/tween/ValueTween.h"

#include <glm/glm.hpp>

#include <vector>

namespace mm {

struct ShakeSettings {
    glm::vec3 strength{1};
    int vibrato = 10;       // shakes per second
    float randomness = 90;  // degrees a shake may turn away from the opposite of the last
    bool isFadeOut = true;
};

class ShakeTween final : public TweenCore {
public:
    ShakeTween(ValueTween<glm::vec3>::Getter getter, ValueTween<glm::vec3>::Setter setter, float duration,
               const ShakeSettings& settings);

protected:
    void Begin() override;
    void Render(float eased, bool callbacks) override;

private:
    ValueTween<glm::vec3>::Getter _Getter;
    ValueTween<glm::vec3>::Setter _Setter;
    ShakeSettings _Settings;
    glm::vec3 _Origin{0};
    std::vector<glm::vec3> _Offsets;  // first and last are zero
};

}  // namespace mm

#pragma once
// Fade, shake, volume and wait constants shared by the popups and the sound manager.

#include <glm/vec3.hpp>

namespace mm {

struct VariablesEnums {
    static constexpr float AnimationDurationFade = 0.5f;
    static constexpr float FillAmountDurationFade = 0.2f;
    static constexpr float AnimationDurationShake = 0.3f;
    static constexpr float VolumeMusicPlayer = 0.6f;
    static constexpr float VolumeSoundPlayer = 1.0f;
    static constexpr float WaitForSeconds = 1.0f;
    static constexpr float WaitForHalfSeconds = 0.5f;
    static constexpr float WaitForDoubleFrame = 0.25f;
    static constexpr glm::vec3 AnimationShakeLength{0.1f, 0.1f, 0.1f};
};

}  // namespace mm

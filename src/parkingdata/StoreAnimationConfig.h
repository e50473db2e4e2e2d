#pragma once
// StoreAnimationConfig: how the store screen animates in and out — stages of the background
// circle's scale and colour, the panel's position and fade and the preview's position and fade,
// each from a start to an end value after a delay, over a duration with an ease.

#include "engine/render/Color.h"
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>

#include <vector>

namespace mm {

template <class Value>
struct StoreAnimationStage {
    float delay = 0;
    float duration = 0.3f;
    Ease ease = Ease::OutCubic;
    Value minValue{};
    Value maxValue{};
};

struct StoreAnimationConfig {
    using ScaleStage = StoreAnimationStage<glm::vec3>;
    using ColorStage = StoreAnimationStage<Color>;
    using PositionStage = StoreAnimationStage<glm::vec2>;  // anchored position
    using FadeStage = StoreAnimationStage<float>;          // alpha

    std::vector<ScaleStage> circleScale, circleScaleBack;
    std::vector<ColorStage> circleColor, circleColorBack;
    std::vector<PositionStage> panelPosition, panelPositionBack;
    std::vector<FadeStage> panelFade, panelFadeBack;
    std::vector<PositionStage> previewPosition, previewPositionBack;
    std::vector<FadeStage> previewFade, previewFadeBack;
    float backDuration = 0.35f;

    // The game's store: the circle swells behind the preview, the panel rises from below.
    static StoreAnimationConfig CreateDefault(glm::vec2 panelPosition, glm::vec2 previewPosition);
    // Seconds until the last opening stage ends.
    float OpeningDuration() const;
};

}  // namespace mm

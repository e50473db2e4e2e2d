/*
 * Builds the store's default opening and closing stages and measures how long the opening runs.
 * CreateDefault derives the start points outside the resting layout from the two positions it is
 * given, and each closing list runs its opening counterpart's values the other way round.
 * OpeningDuration looks at the six opening lists, while the closing side carries its length in
 * backDuration.
 */
#include "src/parkingdata/StoreAnimationConfig.h"

#include <algorithm>

namespace mm {

namespace {

template <class Value>
float StoreStagesEnd(const std::vector<StoreAnimationStage<Value>>& stages) {
    // Stages may overlap, so the result is the latest end rather than a sum. An empty list gives
    // 0.
    float end = 0;
    for (const auto& stage : stages) end = std::max(end, stage.delay + stage.duration);
    return end;
}

}  // namespace

StoreAnimationConfig StoreAnimationConfig::CreateDefault(glm::vec2 panel, glm::vec2 preview) {
    StoreAnimationConfig config;
    const glm::vec2 panelBelow = panel - glm::vec2(0, 900);
    const glm::vec2 previewAbove = preview + glm::vec2(0, 500);
    const Color circle = Color::White().WithAlpha(0.35f);
    config.circleScale = {{0, 0.4f, Ease::OutBack, glm::vec3(0), glm::vec3(1)}};
    config.circleColor = {{0, 0.3f, Ease::OutQuad, circle.WithAlpha(0), circle}};
    config.panelPosition = {{0.05f, 0.4f, Ease::OutCubic, panelBelow, panel}};
    config.panelFade = {{0.05f, 0.25f, Ease::OutQuad, 0.f, 1.f}};
    config.previewPosition = {{0.1f, 0.45f, Ease::OutBack, previewAbove, preview}};
    config.previewFade = {{0.1f, 0.3f, Ease::OutQuad, 0.f, 1.f}};
    config.circleScaleBack = {{0.05f, 0.25f, Ease::InBack, glm::vec3(1), glm::vec3(0)}};
    config.circleColorBack = {{0.05f, 0.25f, Ease::InQuad, circle, circle.WithAlpha(0)}};
    config.panelPositionBack = {{0, 0.3f, Ease::InCubic, panel, panelBelow}};
    config.panelFadeBack = {{0.1f, 0.2f, Ease::InQuad, 1.f, 0.f}};
    config.previewPositionBack = {{0, 0.3f, Ease::InBack, preview, previewAbove}};
    config.previewFadeBack = {{0.1f, 0.2f, Ease::InQuad, 1.f, 0.f}};
    // The last closing stages end at 0.3 s (0.05 + 0.25, 0 + 0.3, 0.1 + 0.2), so this leaves 0.05
    // s after them. Keep it in step when changing them.
    config.backDuration = 0.35f;
    return config;
}

float StoreAnimationConfig::OpeningDuration() const {
    // With the defaults previewPosition ends last, at 0.1 + 0.45 = 0.55 s.
    return std::max({StoreStagesEnd(circleScale), StoreStagesEnd(circleColor), StoreStagesEnd(panelPosition),
                     StoreStagesEnd(panelFade), StoreStagesEnd(previewPosition),
                     StoreStagesEnd(previewFade)});
}

}  // namespace mm

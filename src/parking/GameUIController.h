#pragma once
// GameUIController: the parking mode's HUD — the level label, the parking coins, and the replay,
// skip, back and store buttons. The replay and skip buttons slide in from the screen's sides.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace mm {

class Button;
class RectTransform;
class Text;

class GameUIController : public Component {
public:
    static constexpr glm::vec2 kReplayShown{0, 470}, kReplayHidden{200, 470};
    static constexpr glm::vec2 kSkipShown{0, 470}, kSkipHidden{-200, 470};
    static constexpr float kSlideSeconds = 0.5f;

    Ref<RectTransform> safeAreaPanel;
    Ref<Button> replayButton;
    Ref<Button> skipButton;
    Ref<Button> backButton;
    Ref<Button> shopButton;
    Ref<Text> levelText;
    Ref<Text> coinsAmountText;

    // The label text for `level` levels completed.
    static std::string LevelLabel(int level);

    void SetLevel(int level);
    void SetReplayButtonVisibility(bool shown);
    void SetSkipButtonVisibility(bool shown);
    bool IsReplayShown() const { return _IsReplayShown; }

    void ReplayButton();
    void SkipButton();
    void BackButton();
    void ShopButton();

    void Start() override;
    void Update() override;

private:
    void Slide(const Ref<Button>& button, glm::vec2 position);

    bool _IsReplayShown = false;
    int _ShownCoins = -1;
};

}  // namespace mm

#pragma once
// GameUIController: the parking mode's HUD — the level label, the parking coins, and the replay,
// skip, hint, back and store buttons. The replay and skip buttons slide in from the screen's
// sides. A hint costs kHintPrice parking coins, or a rewarded advertisement when the player has
// fewer.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Rect.h"

#include <glm/glm.hpp>

namespace mm {

class Button;
class RectTransform;
class Text;

class GameUIController : public Component {
public:
    // Just above the skins and hint row, under the lot (the camera frames the lot above them).
    static constexpr glm::vec2 kReplayShown{0, 235}, kReplayHidden{200, 235};
    static constexpr glm::vec2 kSkipShown{0, 235}, kSkipHidden{-200, 235};
    static constexpr glm::vec2 kHintShown{-20, 110};  // beside the skins button, clear of the lot
    // The rows the lot stays clear of, in canvas units from the safe area's edges: the back
    // button, coins and level label at the top; skip and retry over skins and hint at the bottom.
    static constexpr float kTopRowsDepth = 225;
    static constexpr float kBottomRowsHeight = 300;
    static constexpr float kSideMargin = 10;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kHintPrice = 2;
    static constexpr float kHintMessageSeconds = 3;

    Ref<RectTransform> safeAreaPanel;
    Ref<Button> replayButton;
    Ref<Button> skipButton;
    Ref<Button> backButton;
    Ref<Button> shopButton;
    Ref<Button> hintButton;
    Ref<Text> hintMessage;  // what the hint found when it has no swipe to point at
    Ref<Text> levelText;
    Ref<Text> coinsAmountText;

    // The label text for `level` levels completed.
    static std::string LevelLabel(int level);

    void SetLevel(int level);
    void SetReplayButtonVisibility(bool shown);
    void SetSkipButtonVisibility(bool shown);
    void SetHintButtonVisibility(bool shown);
    bool IsReplayShown() const { return _IsReplayShown; }
    // Screen pixels (origin lower left) between the top and bottom rows, inside the safe area.
    Rect FieldViewport() const;

    void ReplayButton();
    void SkipButton();
    void BackButton();
    void ShopButton();
    void HintButton();
    // Points at the next swipe, or says that the field is a dead end and offers Retry.
    void ShowHint();

    void Start() override;
    void Update() override;

private:
    void Slide(const Ref<Button>& button, glm::vec2 position);
    void ShowHintMessage(const char* textKey);

    RoutineHandle _HintMessageHide;
    bool _IsReplayShown = false;
    int _ShownCoins = -1;
};

}  // namespace mm

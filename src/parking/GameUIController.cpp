/*
 * Turns button presses into calls on GameController and shows level, coin and hint state as text
 * and sliding buttons. Start wires the handlers; the widget Refs may be unset, so the code checks
 * them before use. Replay, skip and hint presses do nothing to the level once
 * GameController::WinStage is set. A hint press goes through HintButton, which settles the
 * payment, and then ShowHint, which examines the field again and points at a car or shows a timed
 * message.
 */
#include "src/parking/GameUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "src/ads/AdManagerExtension.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/GameController.h"
#include "src/parking/ParkingHint.h"
#include "src/parking/TutorialController.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/StoreUIController.h"
#include "src/settings/StringExtensions.h"
#include "src/shell/SceneEnums.h"

#include <algorithm>
#include <string>

namespace mm {

// `level` counts completed levels from zero, so the label is one higher: a new player with 0
// completed sees level 1.
std::string GameUIController::LevelLabel(int level) {
    return StringExtensions::WithNumber(StringExtensions::Localize("Text_label_level"), level + 1);
}

void GameUIController::Start() {
    if (replayButton) {
        replayButton->OnClick.Add([this] { ReplayButton(); });
        replayButton->GetComponent<RectTransform>()->SetAnchoredPosition(kReplayHidden);
    }
    if (skipButton) {
        skipButton->OnClick.Add([this] { SkipButton(); });
        skipButton->GetComponent<RectTransform>()->SetAnchoredPosition(kSkipHidden);
    }
    if (backButton) backButton->OnClick.Add([this] { BackButton(); });
    if (shopButton) shopButton->OnClick.Add([this] { ShopButton(); });
    if (hintButton) hintButton->OnClick.Add([this] { HintButton(); });
    if (Text* message = hintMessage.Get()) message->GetGameObject()->SetActive(false);
}

// Polls the coin count, so a change made anywhere shows up without a notification. The text is
// rebuilt just when the number differs; _ShownCoins starts at -1 so that a first count of 0 is
// written too.
void GameUIController::Update() {
    const int coins = GameController::CoinsCount();
    if (coins == _ShownCoins) return;
    _ShownCoins = coins;
    if (Text* text = coinsAmountText.Get()) text->SetText(std::to_string(coins));
}

Rect GameUIController::FieldViewport() const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return {0, 0, Canvas::ScreenSize().x, Canvas::ScreenSize().y};
    const Rect safe = canvas->SafeRect();
    const float scale = canvas->ScaleFactor();
    // Margins are in canvas units and the result in pixels. A safe area of 400 by 800 at the
    // origin with scale 2 leaves 380 by 275 units at (10, 300), which becomes 760 by 550 pixels at
    // (20, 600).
    const Rect free{safe.x + kSideMargin, safe.y + kBottomRowsHeight, safe.width - 2 * kSideMargin,
                    safe.height - kBottomRowsHeight - kTopRowsDepth};
    // On a very short screen the two rows can use up the whole height; the floor of one unit keeps
    // the viewport from becoming empty or negative.
    return {free.x * scale, free.y * scale, free.width * scale, std::max(1.0f, free.height) * scale};
}

void GameUIController::SetLevel(int level) {
    if (Text* text = levelText.Get()) text->SetText(LevelLabel(level));
}

void GameUIController::Slide(const Ref<Button>& button, glm::vec2 position) {
    if (!button) return;
    UITweens::MoveAnchored(button->GetComponent<RectTransform>(), position, kSlideSeconds)
        .SetEase(Ease::OutQuad);
}

void GameUIController::SetReplayButtonVisibility(bool shown) {
    // The flag changes at once, while the button still needs kSlideSeconds to arrive.
    _IsReplayShown = shown;
    Slide(replayButton, shown ? kReplayShown : kReplayHidden);
}

void GameUIController::SetSkipButtonVisibility(bool shown) {
    Slide(skipButton, shown ? kSkipShown : kSkipHidden);
}

void GameUIController::SetHintButtonVisibility(bool shown) {
    if (Button* hint = hintButton.Get()) hint->GetGameObject()->SetActive(shown);
}

void GameUIController::ReplayButton() {
    // Once the last car has left, no button changes the level (the buttons are sliding out).
    if (!UITouchHandler::CanReplay || GameController::WinStage) return;
    TutorialController::HideHint();
    GameController::ReplayLevel();
    SetReplayButtonVisibility(false);
    GameAudioController::PlayButtonAudio();
}

void GameUIController::SkipButton() {
    GameAudioController::PlayButtonAudio();
    if (GameController::WinStage) return;  // won already: no advertisement for nothing
    AdManagerExtension::ExecuteRewardAds(this, [] { GameController::SkipLevel(); });
}

void GameUIController::BackButton() {
    GameAudioController::PlayButtonAudio();
    SceneManager::LoadScene(SceneEnums::GetSceneString(SceneEnums::SceneID::SceneLoading));
}

void GameUIController::HintButton() {
    GameAudioController::PlayButtonAudio();
    // Nothing to point at under a panel or while a car is on its way.
    if (GameController::StartStage || GameController::WinStage) return;
    // Checked before payment, so a press while the field is busy costs neither coins nor an
    // advertisement.
    if (ParkingHint::Find().kind == ParkingHint::Kind::Busy) return;
    if (GameController::CoinsCount() >= kHintPrice) {
        GameController::SpendCoins(kHintPrice);
        ShowHint();
        return;
    }
    // The player may leave the scene before the reward arrives; the Ref lets the callback notice
    // that this HUD is gone.
    Ref<GameUIController> self = this;
    AdManagerExtension::ExecuteRewardAds(this, [self] {
        if (GameUIController* ui = self.Get()) ui->ShowHint();
    });
}

void GameUIController::ShowHint() {
    // Searched afresh, because the result HintButton looked at may be out of date after an
    // advertisement.
    const ParkingHint::Result hint = ParkingHint::Find();
    if (hint.kind == ParkingHint::Kind::DeadEnd) {
        ShowHintMessage("Text_description_parking_dead_end");
        // ReplayButton ignores presses while CanReplay is false, so sliding the button in is not
        // enough by itself.
        UITouchHandler::CanReplay = true;
        SetReplayButtonVisibility(true);
        return;
    }
    if (hint.kind != ParkingHint::Kind::Swipe) return;
    TutorialController::ShowHint(hint.car, TutorialDatabase::DirectionOf(hint.swipe.direction));
    if (hint.swipe.isGateClosed) ShowHintMessage("Text_description_parking_hint_gate");
}

void GameUIController::ShowHintMessage(const char* textKey) {
    Text* message = hintMessage.Get();
    if (!message) return;
    message->SetText(StringExtensions::Localize(textKey));
    message->GetGameObject()->SetActive(true);
    // Stops the timer of an earlier message. With messages at 0 and 2 seconds, the first timer
    // would otherwise hide the second text at 3 seconds, after one second instead of three.
    if (_HintMessageHide) StopRoutine(_HintMessageHide);
    Ref<Text> shown = message;
    _HintMessageHide = Invoke(
        [shown] {
            if (Text* text = shown.Get()) text->GetGameObject()->SetActive(false);
        },
        kHintMessageSeconds);
}

void GameUIController::ShopButton() {
    GameAudioController::PlayButtonAudio();
    if (Orvane::StoreUIController* store = Orvane::StoreUIController::instance) store->OpenStore();
}

}  // namespace mm

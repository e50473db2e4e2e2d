#include "src/parking/GameUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "src/ads/AdManagerExtension.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/GameController.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/StoreUIController.h"
#include "src/settings/StringExtensions.h"
#include "src/shell/SceneEnums.h"

#include <string>

namespace mm {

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
}

void GameUIController::Update() {
    const int coins = GameController::CoinsCount();
    if (coins == _ShownCoins) return;
    _ShownCoins = coins;
    if (Text* text = coinsAmountText.Get()) text->SetText(std::to_string(coins));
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
    _IsReplayShown = shown;
    Slide(replayButton, shown ? kReplayShown : kReplayHidden);
}

void GameUIController::SetSkipButtonVisibility(bool shown) {
    Slide(skipButton, shown ? kSkipShown : kSkipHidden);
}

void GameUIController::ReplayButton() {
    // Once the last car has left, no button changes the level (the buttons are sliding out).
    if (!UITouchHandler::CanReplay || GameController::WinStage) return;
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

void GameUIController::ShopButton() {
    GameAudioController::PlayButtonAudio();
    if (Orvane::StoreUIController* store = Orvane::StoreUIController::instance) store->OpenStore();
}

}  // namespace mm

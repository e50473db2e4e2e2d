#include "src/ads/UIAdCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/AdServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/settings/StringExtensions.h"

#include <algorithm>
#include <cmath>

namespace mm {

void UIAdCard::SetParts(const Parts& parts) {
    _Root = parts.root;
    _Countdown = parts.countdown;
    _Bar = parts.bar;
    _CloseButton = parts.closeButton;
    _Car = parts.car;
    if (parts.car) _CarStartX = parts.car->AnchoredPosition().x;
}

void UIAdCard::Awake() {
    AdServices::SetCardPresenter(this);
}

void UIAdCard::OnDestroy() {
    if (AdServices::CardPresenter() == this) AdServices::SetCardPresenter(nullptr);
}

void UIAdCard::ShowCard(const AdCard& card, std::function<void()> onCloseTapped) {
    _Card = card;
    _OnCloseTapped = std::move(onCloseTapped);
    _ShownSeconds = 0;
    if (GameObject* root = _Root.Get()) root->SetActive(true);
}

std::string UIAdCard::CountdownText(const AdCard& card, const AdCardProgress& progress) {
    if (progress.isRewardEarned) return StringExtensions::Localize("Text_description_reward_earned");
    const bool isRewarded = card.rewardSeconds > 0;
    const float left =
        (isRewarded ? card.rewardSeconds : card.closableAfterSeconds) - progress.elapsedSeconds;
    if (left <= 0) return "";
    const int seconds = static_cast<int>(std::ceil(left));
    return StringExtensions::WithNumber(
        StringExtensions::Localize(isRewarded ? "Text_description_reward_in" : "Text_description_close_in"),
        seconds);
}

void UIAdCard::UpdateCard(const AdCardProgress& progress) {
    if (Text* countdown = _Countdown.Get()) countdown->SetText(CountdownText(_Card, progress));
    const float length = _Card.rewardSeconds > 0 ? _Card.rewardSeconds : _Card.closableAfterSeconds;
    if (Image* bar = _Bar.Get())
        bar->SetFillAmount(length > 0 ? std::clamp(progress.elapsedSeconds / length, 0.0f, 1.0f) : 1.0f);
    if (GameObject* close = _CloseButton.Get()) close->SetActive(progress.isClosable);
}

void UIAdCard::HideCard() {
    _OnCloseTapped = nullptr;
    if (GameObject* root = _Root.Get()) root->SetActive(false);
}

void UIAdCard::TapClose() {
    // The network may hide the card (and clear the action) while it runs.
    if (std::function<void()> close = _OnCloseTapped) close();
}

void UIAdCard::Update() {
    GameObject* root = _Root.Get();
    RectTransform* car = _Car.Get();
    if (!root || !root->ActiveInHierarchy() || !car) return;
    _ShownSeconds += Time::UnscaledDeltaTime();
    glm::vec2 position = car->AnchoredPosition();
    position.x = _CarStartX + kCarSwing * std::sin(_ShownSeconds * 1.6f);
    car->SetAnchoredPosition(position);
}

}  // namespace mm

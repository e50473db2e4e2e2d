/*
 * Draws the currencies, level, experience and profit, and runs the tap box, the feature buttons
 * and the timed return of the challenge button. Start sets the state, draws the labels once and
 * connects the HUD to the timer, the refresh events and the shared board hooks; OnDestroy
 * disconnects it from them. The label updates take no amounts: they read the current totals from
 * PlayerData or the managers, so whoever changes a total must store it first and ask for the
 * redraw afterwards.
 */
#include "src/features/hud/UIGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "src/ads/AdPolicy.h"
#include "src/board/BoardHooks.h"
#include "src/board/EarningManager.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Contains.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mm {
namespace {

constexpr const char* kDiamondsRoutineGroup = "Scene-Dev";
constexpr const char* kEarningEachSec = "Text_description_earning_each_sec";

void SetText(const Ref<Text>& label, std::string text) {
    if (Text* target = label.Get()) target->SetText(std::move(text));
}

// SetActive is called only when the state really changes, so asking for a panel that is already
// shown leaves it untouched.
void SetShown(const Ref<RectTransform>& panel, bool isShown) {
    RectTransform* rect = panel.Get();
    if (!rect) return;
    GameObject* object = rect->GetGameObject();
    if (object->ActiveSelf() != isShown) object->SetActive(isShown);
}

}  // namespace

void UIGameManager::Start() {
    // Only the singleton's own instance connects itself; a second copy would overwrite the shared
    // board hooks with calls to itself.
    if (!IsInstance()) return;
    InitConfig();
    InitParameter();
    if (TimeManager* timer = TimeManager::Instance()) {
        // The callback is kept in a member because OnDestroy must hand the same one back to
        // unregister it.
        HandleOnUpdateTime = TimeManager::UpdateCallback::From(this, &UIGameManager::OnUpdateTime);
        timer->RegisterTimeUpdate(HandleOnUpdateTime);
    }
    UpdateTextCoins(false);
    UpdateTextDiamonds(false);
    UpdateTextCoca(false);
    UpdateTextLevel();
    UpdateTextExp();
    EnableHubLevel();
    RegisterEvents();
    UpdateTextProfitPerSec();
    FillBoardHooks();
}

void UIGameManager::OnDestroy() {
    if (IsInstance()) {
        // The timer may be gone at teardown, and the callback is empty when Start found no timer.
        if (TimeManager* timer = TimeManager::Instance(); timer && HandleOnUpdateTime) {
            timer->UnregisterTimeUpdate(HandleOnUpdateTime);
        }
        RemoveEvents();
        ClearBoardHooks();
    }
    Singleton::OnDestroy();
}

void UIGameManager::InitConfig() {
    _MaxTimeGetReward = MaxTimeGetReward;
    _tapRewardCount = PlayerPrefs::GetInt(TapRewardCountKey, 0);
    // The box starts with the whole wait ahead of it: 8 of 8 seconds left, which draws as a ring
    // fill of 1 - 8/8 = 0.
    _CurrentProcessTimeGetReward = _MaxTimeGetReward;
    // The stored path level counts from 0; players count from 1.
    SetText(_Scene._TextParkingLVHub, std::to_string(PlayerPrefs::GetInt(ParkingLevelKey, 0) + 1));
    // An empty link counts as index 0, so the label then reads 1.
    const int parkingLevel = _Links.CurrentParkingLevelId ? _Links.CurrentParkingLevelId() : 0;
    SetText(_Scene._Text_ParkingLv, std::to_string(parkingLevel + 1));
    RedrawTapBox();
}

// Until this has run, the ready flags are false and presses on the buttons and the tap box are
// ignored.
void UIGameManager::InitParameter() {
    _IsReady = true;
    _IsRunningAnimation = false;
    _IsInteractReady = true;
    _CoinDisplay = PlayerData::Coins;
}

// The handlers live in members so that RemoveEvents can pass the very same ones. An event added
// here needs its matching removal there.
void UIGameManager::RegisterEvents() {
    HandleOnRefreshCoins = ActionCallback::From(this, &UIGameManager::OnRefreshCoins);
    HandleOnRefreshCoca = ActionCallback::From(this, &UIGameManager::OnRefreshCoca);
    HandleOnRefreshDiamonds = ActionCallback::From(this, &UIGameManager::OnRefreshDiamonds);
    HandleStateInteractUi = ActionCallback::From(this, &UIGameManager::OnStateInteractUi);
    HandleStateRefreshLanguage = ActionCallback::From(this, &UIGameManager::OnRefreshLanguage);
    using ID = ActionEnums::ActionID;
    ActionManagerExtension::RegisterActionEvent(this, ID::RefreshUICoins, HandleOnRefreshCoins);
    ActionManagerExtension::RegisterActionEvent(this, ID::RefreshUICoca, HandleOnRefreshCoca);
    ActionManagerExtension::RegisterActionEvent(this, ID::RefreshUIDiamonds, HandleOnRefreshDiamonds);
    ActionManagerExtension::RegisterActionEvent(this, ID::SetStateInteractUI, HandleStateInteractUi);
    ActionManagerExtension::RegisterActionEvent(this, ID::RefreshLanguage, HandleStateRefreshLanguage);
    _IsEventsRegistered = true;
}

void UIGameManager::RemoveEvents() {
    // The flag makes a second call, or one without a registration before it, do nothing.
    if (!_IsEventsRegistered) return;
    _IsEventsRegistered = false;
    // At scene teardown the bus may already be gone; then there is nothing to remove.
    if (!ActionEventDispatcher::Instance()) return;
    using ID = ActionEnums::ActionID;
    ActionManagerExtension::RemoveActionEvent(this, ID::RefreshUICoins, HandleOnRefreshCoins);
    ActionManagerExtension::RemoveActionEvent(this, ID::RefreshUICoca, HandleOnRefreshCoca);
    ActionManagerExtension::RemoveActionEvent(this, ID::RefreshUIDiamonds, HandleOnRefreshDiamonds);
    ActionManagerExtension::RemoveActionEvent(this, ID::SetStateInteractUI, HandleStateInteractUi);
    ActionManagerExtension::RemoveActionEvent(this, ID::RefreshLanguage, HandleStateRefreshLanguage);
}

// The lambdas hold a bare pointer to this HUD, so they may stay in the shared hooks only while it
// lives. A hook added here must also be emptied in ClearBoardHooks.
void UIGameManager::FillBoardHooks() {
    BoardHooks& hooks = BoardHooks::Shared();
    hooks.UpdateTextLevel = [this] { UpdateTextLevel(); };
    hooks.UpdateTextExp = [this] { UpdateTextExp(); };
    hooks.UpdateTextProfitPerSec = [this] { UpdateTextProfitPerSec(); };
    hooks.UpdateTextCoins = [this](bool isAnimated) { UpdateTextCoins(isAnimated); };
    hooks.GetPositionHubExp = [this] { return GetPositionHubExp(); };
    hooks.GetPositionHubCoins = [this] { return GetPositionHubCoins(); };
    hooks.RestartCoinAnimation = [this] { RestartCoinAnimation(); };
}

void UIGameManager::ClearBoardHooks() {
    BoardHooks& hooks = BoardHooks::Shared();
    hooks.UpdateTextLevel = nullptr;
    hooks.UpdateTextExp = nullptr;
    hooks.UpdateTextProfitPerSec = nullptr;
    hooks.UpdateTextCoins = nullptr;
    hooks.GetPositionHubExp = nullptr;
    hooks.GetPositionHubCoins = nullptr;
    hooks.RestartCoinAnimation = nullptr;
}

void UIGameManager::OnStateInteractUi(const std::any& state) {
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly: an int 1 does not count as true.
    if (const bool* isReady = std::any_cast<bool>(&state)) {
        _IsInteractReady = *isReady;
    } else {
        Log::Warning("[UI Game Manager] The interaction state is not a bool; it stays {}", _IsInteractReady);
    }
}

void UIGameManager::UpdateTextCoins(bool IsAnimation) {
    // An animated request only raises the flag and leaves both labels as they are; a later call
    // with false, such as the one from the RefreshUICoins event, writes the number.
    if (IsAnimation) {
        _IsRunningAnimation = true;
        return;
    }
    ApplicationManager* app = ApplicationManager::Instance();
    if (!app) return;
    const std::string& text = app->GetPlayerCoinsText(PlayerData::Coins, PlayerData::CoinUnit);
    SetText(_Scene._TextCoins, text);
    // The second coin label is kept current only while its panel is on show. EnableHubCoins writes
    // it when the panel opens, so the updates skipped before that are not missed.
    if (_IsEnableHubCoins) SetText(_Scene._TextCoinsHub, text);
}

void UIGameManager::UpdateTextDiamonds(bool IsAnimation) {
    if (!IsAnimation) {
        WriteDiamonds();
        return;
    }
    // A write that is still waiting is replaced, so three animated requests in one frame end in a
    // single write on the next frame.
    if (_HandleAnimationLoadDiamonds) Routines::Stop(_HandleAnimationLoadDiamonds);
    _HandleAnimationLoadDiamonds = Routines::Run(AnimationLoadDiamonds(), kDiamondsRoutineGroup, this);
}

Routine UIGameManager::AnimationLoadDiamonds() {
    co_await NextFrame{};
    // The handle is emptied once the wait is over, so a later request does not try to stop a
    // routine that has done its work.
    _HandleAnimationLoadDiamonds = {};
    WriteDiamonds();
}

void UIGameManager::WriteDiamonds() {
    SetText(_Scene._TextDiamonds, std::to_string(PlayerData::Diamonds));
}

// The argument has no effect here: the label is written at once either way.
void UIGameManager::UpdateTextCoca(bool) {
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        SetText(_Scene._TextCoca, app->GetPlayerCocaText(PlayerData::Coca, PlayerData::CocaUnit));
    }
}

void UIGameManager::UpdateTextLevel() {
    SetText(_Scene._TextLevel, std::to_string(PlayerData::Level));
}

void UIGameManager::UpdateTextExp() {
    Image* bar = _Scene._LevelProcess.Get();
    const int need = Contains::ExpNeedReach;
    // A need of zero or less is shown as the maximum level, with a full bar. Leaving here also
    // keeps the division below from getting a zero divisor.
    if (need <= 0) {
        if (bar) {
            // A fill tween still running would write over the full bar on its next step.
            Tweens::Kill(bar);
            bar->SetFillAmount(1);
        }
        SetText(_Scene._TextExp, Localization::Shared().Get("Text_label_max"));
        return;
    }
    if (bar) {
        // The previous fill is finished first, so that two tweens never drive the bar together.
        // With 30 experience of 120 the new target is 0.25; without the casts the integer division
        // would give 0.
        Tweens::Complete(bar);
        UITweens::Fill(bar, static_cast<float>(PlayerData::Exp) / static_cast<float>(need), ExpFillSeconds);
    }
    SetText(_Scene._TextExp, std::to_string(PlayerData::Exp) + "/" + std::to_string(need));
}

// The language event calls this as well, because the sentence around the number is translated.
// With neither an earning manager nor a language the label reads "0/s".
void UIGameManager::UpdateTextProfitPerSec() {
    const EarningManager* earning = EarningManager::Instance();
    const std::string profit = earning ? earning->GetProfitPerSec() : "0";
    const Localization& texts = Localization::Shared();
    // Before any language is loaded the bare amount per second still reads right.
    SetText(_Scene._TextProfitPerSec,
            texts.Has(kEarningEachSec) ? texts.Format(kEarningEachSec, profit) : profit + "/s");
}

void UIGameManager::EnableHubCoins() {
    SetShown(_Scene._TransformHubCoin, true);
    SetShown(_Scene._TransformHubLevel, false);
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        SetText(_Scene._TextCoinsHub, app->GetPlayerCoinsText(PlayerData::Coins, PlayerData::CoinUnit));
    }
    _IsEnableHubCoins = true;
}

void UIGameManager::EnableHubLevel() {
    SetShown(_Scene._TransformHubCoin, false);
    SetShown(_Scene._TransformHubLevel, true);
    _IsEnableHubCoins = false;
}

void UIGameManager::RestartCoinAnimation() {
    RectTransform* icon = _Scene._AnimationCoin.Get();
    if (!icon) return;
    Transform* transform = icon->GetTransform();
    // Coins can land faster than one bounce lasts. Ending the old tween and setting the scale back
    // to 1.3 gives every landing the same full bounce down to 1.
    Tweens::Kill(transform);
    transform->SetLocalScale(glm::vec3(CoinBounceScale));
    Tweens::Scale(transform, 1.0f, CoinBounceSeconds).SetEase(Ease::OutBack);
}

// Turns the place of a HUD element into a point on the board's plane by sending a camera ray
// through its pixel. A missing element gives the origin, and one without a canvas gives its
// transform's position unchanged.
glm::vec3 UIGameManager::WorldPositionOf(const RectTransform* rect) const {
    if (!rect) return glm::vec3(0);
    if (!rect->GetCanvas()) return rect->GetTransform()->Position();
    // RectTransform gives window pixels with y down; cameras take them with y up.
    const glm::vec2 pixel = rect->ScreenPosition();
    // Flips the vertical axis: in a window 1920 pixels high, y = 100 from the top becomes 1820
    // from the bottom.
    const glm::vec2 screen{pixel.x, Canvas::ScreenSize().y - pixel.y};
    const Camera* camera = Camera::Main();
    if (!camera) return {screen, 0};
    const Ray ray = camera->ScreenPointToRay(screen);
    // A ray almost parallel to the board's plane has no usable crossing, and dividing by its tiny
    // z would throw the point extremely far away.
    if (std::abs(ray.direction.z) < 1e-6f) return ray.origin;
    // Solves origin.z + t * direction.z = 0 for t. From z = -10 with a direction z of 1, t is 10
    // and the point lies at z = 0.
    return ray.GetPoint(-ray.origin.z / ray.direction.z);
}

glm::vec3 UIGameManager::GetPositionHubCoins() const {
    const Text* text = _Scene._TextCoins.Get();
    return WorldPositionOf(text ? text->GetRectTransform() : nullptr);
}

glm::vec3 UIGameManager::GetPositionHubDiamonds() const {
    return WorldPositionOf(_Scene._TransformHubDiamonds.Get());
}

glm::vec3 UIGameManager::GetPositionHubCoca() const {
    return WorldPositionOf(_Scene._TransformHubCoca.Get());
}

// The target is the level label, not the experience bar.
glm::vec3 UIGameManager::GetPositionHubExp() const {
    const Text* text = _Scene._TextLevel.Get();
    return WorldPositionOf(text ? text->GetRectTransform() : nullptr);
}

glm::vec3 UIGameManager::GetPositionTouchBox() const {
    const Image* ring = _Scene._ImageProcessTimeGetReward.Get();
    return WorldPositionOf(ring ? ring->GetRectTransform() : nullptr);
}

void UIGameManager::OnUpdateTime() {
    if (_CurrentProcessTimeGetReward >= 0) {
        // Clamping at 0 keeps the ring's fill from passing 1 once the box is charged.
        _CurrentProcessTimeGetReward = std::max(0.0f, _CurrentProcessTimeGetReward - Time::DeltaTime());
    }
    RedrawTapBox();
}

void UIGameManager::RedrawTapBox() {
    Image* ring = _Scene._ImageProcessTimeGetReward.Get();
    if (!ring) return;
    // The ring fills as the wait runs down: with 2 of 8 seconds left it shows 1 - 2/8 = 0.75.
    ring->SetFillAmount(1 - _CurrentProcessTimeGetReward / _MaxTimeGetReward);
    // A charged box breathes until it is tapped, so the player sees it is ready.
    const bool isCharged = _CurrentProcessTimeGetReward <= 0;
    Transform* box = ring->GetTransform()->GetParent();
    // The tween is touched only when the box changes between charging and charged. This runs on
    // every timer update, and without the check the pulse would start over each time and never get
    // going.
    if (isCharged == _IsTapBoxPulsing || !box) return;
    _IsTapBoxPulsing = isCharged;
    Tweens::Kill(box);
    // The pulse can be cut off anywhere between 1 and 1.08, so the scale is put back before the
    // box rests or pulses anew.
    box->SetLocalScale(glm::vec3(1));
    if (isCharged) {
        Tweens::Scale(box, TapBoxPulseScale, TapBoxPulseSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void UIGameManager::OpenFeature(HudFeature feature) {
    if (!_IsInteractReady) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The enum value is the index, so the order of HudFeature, its name table and kHudFeatureCount
    // must change together.
    const auto& open = _Links.OpenFeature[static_cast<size_t>(feature)];
    if (open) {
        open();
    } else {
        Log::Info("[UI Game Manager] {} is not in this scene", HudFeatureName[static_cast<size_t>(feature)]);
    }
}

// One button with two uses: while the box charges, a tap shortens the wait; once it is charged, a
// tap drops the reward box on the board.
void UIGameManager::GetReward() {
    if (!_IsReady) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnCraft);
    if (_CurrentProcessTimeGetReward > 0) {
        // A tap takes one second off, so 3.4 becomes 2.4 and 0.6 becomes 0. The tap that reaches 0
        // only completes the charge; the drop needs another one.
        _CurrentProcessTimeGetReward = std::clamp(_CurrentProcessTimeGetReward - 1, 0.0f, _MaxTimeGetReward);
        RedrawTapBox();
        ++_reduce_time_count;
        return;
    }
    GameManager* board = GameManager::Instance();
    // Without a board there is nowhere to drop the box: it stays charged and nothing is counted.
    if (!board) {
        Log::Warning("[UI Game Manager] No board to drop the tap box on");
        return;
    }
    // On a full board the player gets the alert and the box stays charged, so it can be tapped
    // again once a place is free.
    if (!board->IsFreeIndexGrid()) {
        if (ApplicationManager* app = ApplicationManager::Instance()) app->AlertNoMorePark();
        return;
    }
    board->SetRandomTouchBoxReward();
    // The wait starts over only after the board has been asked to place the box; the earlier exits
    // for a missing or full board keep the charge.
    _CurrentProcessTimeGetReward = _MaxTimeGetReward;
    RedrawTapBox();
    BoardHooks::Call(BoardHooks::Shared().PostCompletedTutorialHowToPlayGame);
    if (_Links.PostMissionTapOnBox) _Links.PostMissionTapOnBox();

    // The rest tip after many boxes (from level 7) restarts the count.
    AdPolicy::OnTouchBoxRewardTaken(this, _tapRewardCount);
    // Written after each dropped box, so that InitConfig can pick the count up again in the next
    // session.
    PlayerPrefs::SetInt(TapRewardCountKey, _tapRewardCount);
}

void UIGameManager::OpenParkingPuzzle() {
    if (!_IsInteractReady) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (_Links.OpenParkingCarMode) _Links.OpenParkingCarMode(1);
}

void UIGameManager::OpenChallenge() {
    if (!_IsInteractReady) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    HideChallengeBtn();
    if (_Links.OpenParkingCarMode) _Links.OpenParkingCarMode(0);
}

// Hides the button and brings it back after 120 seconds. Hiding it again stops the earlier timer,
// which would otherwise show the button before the new time is up.
void UIGameManager::HideChallengeBtn() {
    if (GameObject* button = _Scene.ChallengeBtn.Get()) button->SetActive(false);
    if (_HandleShowChallenge) StopRoutine(_HandleShowChallenge);
    _HandleShowChallenge = Invoke([this] { ShowChallenge(); }, ChallengeHiddenSeconds);
}

void UIGameManager::ShowChallenge() {
    // The timer has fired, so its handle is dropped and the next hide has nothing old to stop.
    _HandleShowChallenge = {};
    if (GameObject* button = _Scene.ChallengeBtn.Get()) button->SetActive(true);
}

}  // namespace mm

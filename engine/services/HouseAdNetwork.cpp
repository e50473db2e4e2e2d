/*
 * Plays an ad network on the frame loop, with one slot per format. Load moves an empty slot to
 * Loading, and Tick counts its delay down to Ready and tells the listener. Showing a full-screen
 * format empties the slot and starts a card, which TickCard advances and CloseCard ends; banners
 * and medium rectangles keep their slot and only switch a view on or off. Listener and presenter
 * may each be absent.
 */
#include "engine/services/HouseAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/AdServices.h"

#include <fmt/format.h>

namespace mm {

HouseAdNetwork::HouseAdNetwork(Config config)
    : _Config(config), _TickHandler(Event<>::Handler::From(this, &HouseAdNetwork::Tick)) {
    Runtime::Hooks(FramePhase::AfterUpdate).Add(_TickHandler);
}

HouseAdNetwork::~HouseAdNetwork() {
    // The hook calls into this object, so it is removed first. Whatever is still on screen is then
    // taken down without telling the listener.
    Runtime::Hooks(FramePhase::AfterUpdate).Remove(_TickHandler);
    AdCardPresenter* presenter = AdServices::CardPresenter();
    if (!presenter) return;
    if (_Showing) presenter->HideCard();
    for (AdFormat format : {AdFormat::Banner, AdFormat::MRec})
        if (SlotOf(format).isViewShown) presenter->HideView(format, _Config.brand);
}

const char* HouseAdNetwork::Name() const {
    return _Config.brand == HouseAdBrand::Garage ? "house-garage" : "house-partner";
}

void HouseAdNetwork::Initialise(std::string_view, std::function<void()> onInitialised) {
    _Requests.push_back("init");
    Log::Info("[House Ads] {} initialised", Name());
    // There is nothing to wait for, so the callback runs before Initialise returns.
    if (onInitialised) onInitialised();
}

void HouseAdNetwork::CreateView(AdFormat format, std::string_view adUnitId,
                                const AdViewPlacement& placement) {
    _Requests.push_back(fmt::format("view {} {}", AdFormatName(format), adUnitId));
    if (IsFullScreen(format)) return;
    Slot& slot = SlotOf(format);
    slot.adUnitId = adUnitId;
    slot.view = placement;
}

void HouseAdNetwork::Load(AdFormat format, std::string_view adUnitId) {
    _Requests.push_back(fmt::format("load {} {}", AdFormatName(format), adUnitId));
    Slot& slot = SlotOf(format);
    // Show dereferences slot.view without a test: a view format cannot get past this check, and so
    // cannot become Ready, until CreateView has stored a placement.
    if (!IsFullScreen(format) && !slot.view) {
        if (_Listener) _Listener->OnAdLoadFailed(format, "no view for the ad unit");
        return;
    }
    // A repeated load while one is pending or ready gives no event and does not restart the delay.
    if (slot.state != SlotState::Empty) return;  // one advertisement per format
    slot.state = SlotState::Loading;
    slot.loadLeft = _Config.loadDelaySeconds;
    slot.adUnitId = adUnitId;
}

bool HouseAdNetwork::IsReady(AdFormat format, std::string_view) const {
    return _Slots[static_cast<size_t>(format)].state == SlotState::Ready;
}

void HouseAdNetwork::Show(AdFormat format, std::string_view) {
    _Requests.push_back(fmt::format("show {}", AdFormatName(format)));
    if (IsFullScreen(format)) {
        ShowCard(format);
        return;
    }
    Slot& slot = SlotOf(format);
    AdCardPresenter* presenter = AdServices::CardPresenter();
    if (slot.state != SlotState::Ready || !presenter) return;
    slot.isViewShown = true;
    presenter->ShowView(format, _Config.brand, *slot.view);
}

void HouseAdNetwork::Hide(AdFormat format, std::string_view) {
    Slot& slot = SlotOf(format);
    if (!slot.isViewShown) return;
    slot.isViewShown = false;
    if (AdCardPresenter* presenter = AdServices::CardPresenter()) presenter->HideView(format, _Config.brand);
}

void HouseAdNetwork::ShowCard(AdFormat format) {
    AdCardPresenter* presenter = AdServices::CardPresenter();
    // The first reason that applies is reported. A refused show leaves the slot as it was, so a
    // loaded advertisement can still be shown later.
    const char* error = SlotOf(format).state != SlotState::Ready ? "nothing loaded"
                        : _Showing                               ? "another advertisement is on screen"
                        : !presenter                             ? "nothing can draw the card"
                                                                 : nullptr;
    if (error) {
        if (_Listener) _Listener->OnAdDisplayFailed(format, error);
        return;
    }
    // Emptying the slot now lets the next advertisement load while this card is on screen.
    SlotOf(format) = {};
    AdCard card;
    card.format = format;
    card.brand = _Config.brand;
    card.rewardSeconds = format == AdFormat::Rewarded ? _Config.rewardSeconds : 0;
    card.closableAfterSeconds = _Config.closableAfterSeconds;
    _Showing = ShownCard{card};
    presenter->ShowCard(card, [this] { CloseCard(); });
    presenter->UpdateCard({0, card.closableAfterSeconds <= 0, false});
}

void HouseAdNetwork::Discard(AdFormat format) {
    // Clearing a view's slot would also lose its placement, so view formats are left as they are.
    if (IsFullScreen(format)) SlotOf(format) = {};
}

void HouseAdNetwork::CloseCard() {
    // Early taps are dropped, and a second tap finds no card. With closableAfterSeconds at 5, a
    // tap at 4.9 does nothing and one at 5 closes.
    if (!_Showing || _Showing->elapsed < _Showing->card.closableAfterSeconds) return;
    const AdFormat format = _Showing->card.format;
    // Cleared before the listener is told, so it can show another card from OnAdHidden.
    _Showing.reset();
    if (AdCardPresenter* presenter = AdServices::CardPresenter()) presenter->HideCard();
    if (_Listener) _Listener->OnAdHidden(format);
}

void HouseAdNetwork::Tick() {
    const float dt = Time::UnscaledDeltaTime();
    for (size_t i = 0; i < _Slots.size(); ++i) {
        Slot& slot = _Slots[i];
        if (slot.state != SlotState::Loading) continue;
        slot.loadLeft -= dt;
        // With a delay of 2.5 and frames of 0.5 seconds, the fifth tick reaches 0 and the slot
        // becomes ready.
        if (slot.loadLeft > 0) continue;
        slot.state = SlotState::Ready;
        AdResponseInfo response{Name(), slot.adUnitId, fmt::format("response-{}", ++_Responses)};
        if (_Listener) _Listener->OnAdLoaded(static_cast<AdFormat>(i), response);
    }
    if (_Showing) TickCard(dt);
}

void HouseAdNetwork::TickCard(float dt) {
    ShownCard& shown = *_Showing;
    shown.elapsed += dt;
    const bool isEarned =
        shown.card.format == AdFormat::Rewarded && shown.elapsed >= shown.card.rewardSeconds;
    if (AdCardPresenter* presenter = AdServices::CardPresenter())
        presenter->UpdateCard({shown.elapsed, shown.elapsed >= shown.card.closableAfterSeconds, isEarned});
    // isEarned stays true on later frames; the flag limits the reward to one event per card. A
    // card closed before rewardSeconds have passed grants none.
    if (isEarned && !shown.isRewardEarned) {
        shown.isRewardEarned = true;
        if (_Listener) _Listener->OnAdRewarded(AdFormat::Rewarded);
    }
}

}  // namespace mm

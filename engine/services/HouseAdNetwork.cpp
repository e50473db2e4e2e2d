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
    Runtime::Hooks(FramePhase::AfterUpdate).Remove(_TickHandler);
    if (_Showing)
        if (AdCardPresenter* presenter = AdServices::CardPresenter()) presenter->HideCard();
}

void HouseAdNetwork::Initialise(std::string_view, std::function<void()> onInitialised) {
    _Requests.push_back("init");
    Log::Info("[House Ads] Initialised");
    if (onInitialised) onInitialised();
}

void HouseAdNetwork::Load(AdFormat format, std::string_view adUnitId) {
    _Requests.push_back(fmt::format("load {} {}", AdFormatName(format), adUnitId));
    if (!IsFullScreen(format)) {
        if (_Listener) _Listener->OnAdLoadFailed(format, "no fill");
        return;
    }
    Slot& slot = SlotOf(format);
    if (slot.state != SlotState::Empty) return;  // one advertisement per format
    slot = {SlotState::Loading, _Config.loadDelaySeconds};
}

bool HouseAdNetwork::IsReady(AdFormat format) const {
    return _Slots[static_cast<size_t>(format)].state == SlotState::Ready;
}

void HouseAdNetwork::Show(AdFormat format) {
    _Requests.push_back(fmt::format("show {}", AdFormatName(format)));
    if (!IsFullScreen(format)) return;
    AdCardPresenter* presenter = AdServices::CardPresenter();
    const char* error = !IsReady(format) ? "nothing loaded"
                        : _Showing       ? "another advertisement is on screen"
                        : !presenter     ? "nothing can draw the card"
                                         : nullptr;
    if (error) {
        if (_Listener) _Listener->OnAdDisplayFailed(format, error);
        return;
    }
    SlotOf(format) = {};
    AdCard card;
    card.format = format;
    card.rewardSeconds = format == AdFormat::Rewarded ? _Config.rewardSeconds : 0;
    card.closableAfterSeconds = _Config.closableAfterSeconds;
    _Showing = ShownCard{card};
    presenter->ShowCard(card, [this] { CloseCard(); });
    presenter->UpdateCard({0, card.closableAfterSeconds <= 0, false});
}

void HouseAdNetwork::Discard(AdFormat format) {
    SlotOf(format) = {};
}

void HouseAdNetwork::CloseCard() {
    if (!_Showing || _Showing->elapsed < _Showing->card.closableAfterSeconds) return;
    const AdFormat format = _Showing->card.format;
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
        if (slot.loadLeft > 0) continue;
        slot.state = SlotState::Ready;
        if (_Listener) _Listener->OnAdLoaded(static_cast<AdFormat>(i));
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
    if (isEarned && !shown.isRewardEarned) {
        shown.isRewardEarned = true;
        if (_Listener) _Listener->OnAdRewarded(AdFormat::Rewarded);
    }
}

}  // namespace mm

#pragma once
// HouseAdNetwork: our own advertisements — cards promoting the game's other modes, no
// third-party content and nothing collected. Two of them run in the shipped game: the Garage
// brand in the mediation slot and the Partner brand standing in for the second network. A load
// fills after a short delay; what is shown is drawn by the AdCardPresenter of AdServices. A
// rewarded card grants its reward when its countdown has run to the end; any card may be closed
// once `closableAfterSeconds` have passed (closing a rewarded card early grants nothing).
// Banners and medium rectangles appear where their view was placed and stay until hidden.
//
// Time runs on the frame loop's unscaled clock (the AfterUpdate phase). Requests are recorded as
// text lines: "init", "view <format> <unit>", "load <format> <unit>", "show <format>".

#include "engine/core/Delegate.h"
#include "engine/services/AdCardPresenter.h"
#include "engine/services/AdNetwork.h"

#include <array>
#include <optional>
#include <vector>

namespace mm {

class HouseAdNetwork : public AdNetwork {
public:
    struct Config {
        float loadDelaySeconds = 1.5f;
        float rewardSeconds = 5;
        float closableAfterSeconds = 2;
        HouseAdBrand brand = HouseAdBrand::Garage;
    };

    HouseAdNetwork() : HouseAdNetwork(Config{}) {}
    explicit HouseAdNetwork(Config config);
    ~HouseAdNetwork() override;
    HouseAdNetwork(const HouseAdNetwork&) = delete;
    HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;

    void Initialise(std::string_view sdkKey, std::function<void()> onInitialised) override;
    void SetListener(AdNetworkListener* listener) override { _Listener = listener; }
    void CreateView(AdFormat format, std::string_view adUnitId, const AdViewPlacement& placement) override;
    void Load(AdFormat format, std::string_view adUnitId) override;
    bool IsReady(AdFormat format, std::string_view adUnitId) const override;
    void Show(AdFormat format, std::string_view adUnitId) override;
    void Hide(AdFormat format, std::string_view adUnitId) override;
    void Discard(AdFormat format) override;

    // The player tapped the card's close control.
    void CloseCard();
    const std::vector<std::string>& Requests() const { return _Requests; }
    // "house-garage" or "house-partner": the name in responses and logs.
    const char* Name() const;

private:
    enum class SlotState { Empty, Loading, Ready };
    struct Slot {
        SlotState state = SlotState::Empty;
        float loadLeft = 0;
        std::string adUnitId;
        std::optional<AdViewPlacement> view;  // banners and medium rectangles: where they show
        bool isViewShown = false;
    };
    struct ShownCard {
        AdCard card;
        float elapsed = 0;
        bool isRewardEarned = false;
    };

    void Tick();
    void TickCard(float dt);
    void ShowCard(AdFormat format);
    Slot& SlotOf(AdFormat format) { return _Slots[static_cast<size_t>(format)]; }

    Config _Config;
    AdNetworkListener* _Listener = nullptr;
    std::array<Slot, kAdFormatCount> _Slots{};
    std::optional<ShownCard> _Showing;
    Event<>::Handler _TickHandler;
    std::vector<std::string> _Requests;
    int _Responses = 0;
};

}  // namespace mm

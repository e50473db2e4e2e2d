#pragma once
// AdServices: the ad drivers in use — the mediation network (every format), the second network
// (interstitial, rewarded, banner), the consent service — and the presenter that draws house
// advertisements. The app installs them at boot from the command line (or a test installs its
// own); until then both networks are null networks and consent is the local one. Installing
// also hooks the main-thread queue into the frame loop, for drivers that answer on a thread.

#include "engine/services/AdCardPresenter.h"
#include "engine/services/AdConsent.h"
#include "engine/services/AdNetwork.h"

#include <memory>
#include <optional>
#include <string_view>

namespace mm {

// Which advertisements a run serves: house advertisements in both slots (the Garage brand for
// the mediation network, the Partner brand for the second network), or none at all.
enum class AdNetworkChoice { House, None };

class AdServices {
public:
    static AdNetwork& Mediation();
    static AdNetwork& Network();
    static AdConsent& Consent();

    // Null arguments install the defaults.
    static void Install(std::unique_ptr<AdNetwork> mediation, std::unique_ptr<AdNetwork> network,
                        std::unique_ptr<AdConsent> consent = nullptr);
    static void Use(AdNetworkChoice choice);
    // "house" or "none".
    static std::optional<AdNetworkChoice> ParseChoice(std::string_view name);

    // Null removes the presenter (house cards then fail to display).
    static void SetCardPresenter(AdCardPresenter* presenter) { _CardPresenter = presenter; }
    static AdCardPresenter* CardPresenter() { return _CardPresenter; }

private:
    static inline AdCardPresenter* _CardPresenter = nullptr;
};

}  // namespace mm

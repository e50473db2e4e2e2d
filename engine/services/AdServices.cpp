/*
 * Holds one process-wide set of ad drivers, two networks and a consent service, which the
 * accessors hand out by reference. The set is made on first use with null networks and local
 * consent, so the accessors work before anything is installed. Use turns a choice into a pair of
 * networks and passes them to Install, which replaces all three drivers.
 */
#include "engine/services/AdServices.h"

#include "engine/services/HouseAdNetwork.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/NullAdNetwork.h"

namespace mm {

namespace {

struct AdDrivers {
    std::unique_ptr<AdNetwork> mediation = std::make_unique<NullAdNetwork>();
    std::unique_ptr<AdNetwork> network = std::make_unique<NullAdNetwork>();
    std::unique_ptr<AdConsent> consent = std::make_unique<LocalAdConsent>();
};

// Never destroyed: a driver may hook into the frame loop, whose hooks can be gone at exit.
AdDrivers& Drivers() {
    static AdDrivers* drivers = new AdDrivers;
    return *drivers;
}

}  // namespace

AdNetwork& AdServices::Mediation() {
    return *Drivers().mediation;
}

AdNetwork& AdServices::Network() {
    return *Drivers().network;
}

AdConsent& AdServices::Consent() {
    return *Drivers().consent;
}

void AdServices::Install(std::unique_ptr<AdNetwork> mediation, std::unique_ptr<AdNetwork> network,
                         std::unique_ptr<AdConsent> consent) {
    AdDrivers& drivers = Drivers();
    // Each assignment destroys the driver it replaces, so references obtained from the accessors
    // before this call must not be kept.
    drivers.mediation = mediation ? std::move(mediation) : std::make_unique<NullAdNetwork>();
    drivers.network = network ? std::move(network) : std::make_unique<NullAdNetwork>();
    drivers.consent = consent ? std::move(consent) : std::make_unique<LocalAdConsent>();
    MainThreadQueue::HookIntoFrames();
}

// Both branches leave out the consent argument, so a consent service installed earlier gives way
// to the local one.
void AdServices::Use(AdNetworkChoice choice) {
    if (choice == AdNetworkChoice::None) {
        Install(nullptr, nullptr);
        return;
    }
    HouseAdNetwork::Config partner;
    partner.brand = HouseAdBrand::Partner;
    partner.loadDelaySeconds = 2.5f;  // the two networks fill at different moments
    Install(std::make_unique<HouseAdNetwork>(), std::make_unique<HouseAdNetwork>(partner));
}

std::optional<AdNetworkChoice> AdServices::ParseChoice(std::string_view name) {
    if (name == "house") return AdNetworkChoice::House;
    if (name == "none") return AdNetworkChoice::None;
    return std::nullopt;
}

}  // namespace mm

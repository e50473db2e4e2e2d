#pragma once
// NullAdNetwork: a network that never fills — every load fails at once with "no fill" and
// nothing is ever ready. Runs where no advertisement may appear (tests of the failure paths,
// `--ads none`). It records what it was asked as text lines: "init", "load <format> <unit>".

#include "engine/services/AdNetwork.h"

#include <vector>

namespace mm {

class NullAdNetwork : public AdNetwork {
public:
    static constexpr const char* kNoFill = "no fill";

    void Initialise(std::string_view sdkKey, std::function<void()> onInitialised) override;
    void SetListener(AdNetworkListener* listener) override { _Listener = listener; }
    void CreateView(AdFormat, std::string_view, const AdViewPlacement&) override {}
    void Load(AdFormat format, std::string_view adUnitId) override;
    bool IsReady(AdFormat, std::string_view) const override { return false; }
    void Show(AdFormat format, std::string_view adUnitId) override;
    void Hide(AdFormat, std::string_view) override {}
    void Discard(AdFormat) override {}

    const std::vector<std::string>& Requests() const { return _Requests; }

private:
    AdNetworkListener* _Listener = nullptr;
    std::vector<std::string> _Requests;
};

}  // namespace mm

#pragma once
// AdConsent: the privacy-consent service in the shape of its SDK — update the consent
// information, show the consent form when one is required, then say whether advertisements may
// be requested. Answers arrive through the callbacks (an empty error means success).

#include <functional>
#include <string>

namespace mm {

class AdConsent {
public:
    using Done = std::function<void(const std::string& error)>;

    virtual ~AdConsent() = default;
    virtual void RequestInfoUpdate(bool isTagForUnderAgeOfConsent, Done onUpdated) = 0;
    virtual void LoadAndShowFormIfRequired(Done onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};

// The consent step of desktop and headless runs: the house advertisements collect nothing, so
// no form is required and advertisements may be requested. Tests set the outcomes they need.
class LocalAdConsent : public AdConsent {
public:
    struct Outcome {
        std::string updateError;
        std::string formError;
        bool canRequestAds = true;
    };

    LocalAdConsent() = default;
    explicit LocalAdConsent(Outcome outcome) : _Outcome(std::move(outcome)) {}

    void RequestInfoUpdate(bool, Done onUpdated) override {
        if (onUpdated) onUpdated(_Outcome.updateError);
    }
    void LoadAndShowFormIfRequired(Done onDismissed) override {
        if (onDismissed) onDismissed(_Outcome.formError);
    }
    bool CanRequestAds() const override { return _Outcome.canRequestAds; }

private:
    Outcome _Outcome;
};

}  // namespace mm

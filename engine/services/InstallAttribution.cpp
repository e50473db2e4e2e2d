/*
 * Keeps the one driver in use in a function-local static and fills it with the logging driver
 * whenever Current() finds it empty.
 */
#include "engine/services/InstallAttribution.h"

#include "engine/services/LoggingInstallAttribution.h"

namespace mm {

namespace {
std::unique_ptr<InstallAttribution>& InstallDriver() {
    static std::unique_ptr<InstallAttribution> driver;
    return driver;
}
}  // namespace

InstallAttribution& InstallAttribution::Current() {
    if (!InstallDriver()) InstallDriver() = std::make_unique<LoggingInstallAttribution>();
    return *InstallDriver();
}

// Destroys the previous driver, so a reference kept from an earlier Current() must not be used
// afterwards.
void InstallAttribution::SetCurrent(std::unique_ptr<InstallAttribution> driver) {
    InstallDriver() = std::move(driver);
}

}  // namespace mm

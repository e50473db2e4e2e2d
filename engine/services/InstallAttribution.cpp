#include "engine/services/InstallAttribution.h"

#include "engine/services/LoggingInstallAttribution.h"

namespace mm {

namespace {
std::unique_ptr<InstallAttribution>& Driver() {
    static std::unique_ptr<InstallAttribution> driver;
    return driver;
}
}  // namespace

InstallAttribution& InstallAttribution::Current() {
    if (!Driver()) Driver() = std::make_unique<LoggingInstallAttribution>();
    return *Driver();
}

void InstallAttribution::SetCurrent(std::unique_ptr<InstallAttribution> driver) {
    Driver() = std::move(driver);
}

}  // namespace mm

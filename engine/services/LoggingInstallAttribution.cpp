/*
 * Checks the order of calls through two flags: InitSdk sets the first, StartSdk needs it and sets
 * the second, and SendEvent needs the second. Accepted calls end as text lines in _Sent.
 */
#include "engine/services/LoggingInstallAttribution.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace mm {

bool LoggingInstallAttribution::IsValidDevKey(std::string_view devKey) {
    return devKey.size() == kDevKeyLength &&
           std::all_of(devKey.begin(), devKey.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

void LoggingInstallAttribution::InitSdk(std::string_view devKey, std::string_view appId) {
    // A refused key returns before any state changes, so an earlier successful initialisation
    // still counts.
    if (!IsValidDevKey(devKey)) {
        Log::Error("[Install Attribution] Refused a malformed developer key ({} characters)", devKey.size());
        return;
    }
    _IsInitialised = true;
    _Sent.push_back(appId.empty() ? fmt::format("init {}", devKey)
                                  : fmt::format("init {} {}", devKey, appId));
    Log::Info("[Install Attribution] Initialised");
}

void LoggingInstallAttribution::StartSdk() {
    if (!_IsInitialised) {
        Log::Error("[Install Attribution] Start before initialisation ignored");
        return;
    }
    _IsStarted = true;
    _Sent.push_back("start");
    Log::Info("[Install Attribution] Started");
}

void LoggingInstallAttribution::SendEvent(std::string_view name, const EventValues& values) {
    if (!_IsStarted) {
        Log::Warning("[Install Attribution] Event {} dropped: not started", name);
        return;
    }
    // The doubled brace is fmt's escape for a single literal one.
    std::string line = fmt::format("event {} {{", name);
    bool isFirst = true;
    // The map iterates in key order, so values added as b=2, a=1 give "event x {a: 1, b: 2}".
    for (const auto& [key, value] : values) {
        line += fmt::format("{}{}: {}", isFirst ? "" : ", ", key, value);
        isFirst = false;
    }
    line += "}";
    // Logged before the move below, which gives the text away.
    Log::Info("[Install Attribution] Would send {}", line);
    _Sent.push_back(std::move(line));
}

}  // namespace mm

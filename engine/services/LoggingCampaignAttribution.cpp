/*
 * Acts as a small state machine in which each step depends on the one before: Bind accepts a key,
 * Connect needs that key and SendEvent needs the connection. Accepted steps append a line to
 * _Sent; nothing goes over a network.
 */
#include "engine/services/LoggingCampaignAttribution.h"

#include "engine/core/Log.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>

namespace mm {

bool LoggingCampaignAttribution::IsValidApiKey(std::string_view apiKey) {
    // The lambda takes unsigned char because std::isupper and std::isdigit are undefined for
    // negative char values.
    return apiKey.size() == kApiKeyLength && std::all_of(apiKey.begin(), apiKey.end(), [](unsigned char c) {
               return std::isupper(c) != 0 || std::isdigit(c) != 0;
           });
}

void LoggingCampaignAttribution::Bind(std::string_view apiKey) {
    // Binding the same valid key again keeps the connection and adds no second "instance" line. A
    // malformed key never matches here, so it is checked and logged on each call.
    if (_IsKeyValid && apiKey == _ApiKey) return;
    // Another key is another account: what was connected before no longer counts.
    _IsConnected = false;
    _IsKeyValid = IsValidApiKey(apiKey);
    _ApiKey = apiKey;
    if (!_IsKeyValid) {
        Log::Error("[Campaign Attribution] Refused a malformed API key ({} characters)", apiKey.size());
        return;
    }
    _Sent.push_back(fmt::format("instance {}", apiKey));
}

void LoggingCampaignAttribution::OptInParams(const std::vector<std::string>& params) {
    if (!_IsKeyValid) return;
    _Sent.push_back(fmt::format("opt in {}", fmt::join(params, ",")));
}

void LoggingCampaignAttribution::Connect() {
    if (!_IsKeyValid) {
        Log::Error("[Campaign Attribution] Connect without a valid API key ignored");
        return;
    }
    _IsConnected = true;
    _Sent.push_back("connect");
    Log::Info("[Campaign Attribution] Connected");
}

void LoggingCampaignAttribution::SendEvent(std::string_view name) {
    if (!_IsConnected) {
        Log::Warning("[Campaign Attribution] Event {} dropped: not connected", name);
        return;
    }
    _Sent.push_back(fmt::format("event {}", name));
    Log::Info("[Campaign Attribution] Would send event {}", name);
}

}  // namespace mm

#pragma once
// Url: opens a web page or a store page in the device's browser or store app. Only secure web
// addresses ("https://host...") and store addresses ("market://...") are opened; anything else
// (plain http, files, scripts, intents) is refused with a log line, since an address may come
// from outside data. Headless runs only log what they would open.

#include <string_view>

namespace mm {

class Url {
public:
    static bool IsAllowed(std::string_view url);
    // True when the address was allowed and handed to the system (or logged, when headless).
    static bool Open(std::string_view url);
};

}  // namespace mm

/*
 * Checks an address against a short list of schemes and hands it to SDL. Open asks IsAllowed
 * before it looks at the headless setting, so headless runs refuse the same addresses as real
 * ones.
 */
#include "engine/platform/Url.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace mm {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test must come first, as std::equal reads prefix.size() characters from `text`.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool Url::IsAllowed(std::string_view url) {
    // Blanks and control characters have no place in an address and could smuggle in arguments.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            // As unsigned, bytes from 0x80 up are not mistaken for values below 0x20 where char is
            // signed.
            auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        }))
        return false;
    static constexpr std::array<std::string_view, 2> kSchemes{"https://", "market://"};
    for (std::string_view scheme : kSchemes) {
        if (!StartsWithNoCase(url, scheme)) continue;
        std::string_view rest = url.substr(scheme.size());
        // Something must follow the scheme: a host for the web, a path for the store.
        return !rest.empty() && rest.front() != '/';
    }
    return false;
}

bool Url::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        // The debug format escapes control characters, so a refused address cannot break up the
        // log line.
        Log::Warning("[Platform] Refused to open the address {:?}", url);
        return false;
    }
    if (Application::IsHeadless()) {
        Log::Info("[Platform] Open the address {}", url);
        return true;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Error("[Platform] Cannot open the address {}: {}", url, SDL_GetError());
        return false;
    }
    Log::Info("[Platform] Open the address {}", url);
    return true;
}

}  // namespace mm

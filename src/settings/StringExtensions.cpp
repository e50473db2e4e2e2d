/*
 * Looks texts up in the shared localisation and fills a number into a text.
 */
#include "src/settings/StringExtensions.h"

#include "engine/i18n/Localization.h"

namespace mm {

std::string StringExtensions::Localize(std::string_view key) {
    return Localization::Shared().Get(key);
}

std::string StringExtensions::WithNumber(std::string text, long long number) {
    constexpr std::string_view kSlot = "{0}";
    // Only the first slot is filled: "{0} of {0}" with 7 gives "7 of {0}".
    if (size_t at = text.find(kSlot); at != std::string::npos)
        text.replace(at, kSlot.size(), std::to_string(number));
    return text;
}

}  // namespace mm

#pragma once
// StringExtensions: the current language's text for a key. A key the language lacks reads as
// the key itself, so a missing text shows up on screen instead of an empty label.

#include <string>
#include <string_view>

namespace mm {

struct StringExtensions {
    static std::string Localize(std::string_view key);
    // The text with its "{0}" replaced by the number; a text without the slot stays as it is.
    static std::string WithNumber(std::string text, long long number);
};

}  // namespace mm

#pragma once
// Interface languages and their codes (index = id).

#include <array>
#include <string_view>

namespace mm {

struct LanguageEnums {
    enum class LanguageId : int {
        Chinese = 0,
        English = 1,
        French = 2,
        German = 3,
        Russian = 4,
        Japanese = 5
    };
    static constexpr std::array<std::string_view, 6> Names{"Chinese", "English", "French",
                                                           "German",  "Russian", "Japanese"};
    static constexpr std::array<std::string_view, 6> LanguageKey{"zh-CHS", "en", "fr", "de", "ru", "ja"};

    // The empty text for an id outside the table.
    static std::string_view GetLanguageKey(LanguageId id);
    // Exact, case-sensitive match; English when no code matches.
    static LanguageId GetLanguageId(std::string_view code);
    // A new player always starts in English.
    static std::string_view GetLanguageDevice() { return LanguageKey[static_cast<int>(LanguageId::English)]; }
};

}  // namespace mm

/*
 * Converts between language ids and their codes, with the position in LanguageKey serving as the
 * id.
 */
#include "src/data/LanguageEnums.h"

namespace mm {

std::string_view LanguageEnums::GetLanguageKey(LanguageId id) {
    // A negative id turns into a huge size_t, so the one upper bound check rejects it too.
    const auto index = static_cast<size_t>(id);
    return index < LanguageKey.size() ? LanguageKey[index] : std::string_view{};
}

LanguageEnums::LanguageId LanguageEnums::GetLanguageId(std::string_view code) {
    for (size_t i = 0; i < LanguageKey.size(); ++i) {
        if (LanguageKey[i] == code) return static_cast<LanguageId>(i);
    }
    return LanguageId::English;
}

}  // namespace mm

#include "src/settings/StringExtensions.h"

#include "engine/i18n/Localization.h"

namespace mm {

std::string StringExtensions::Localize(std::string_view key) {
    return Localization::Shared().Get(key);
}

}  // namespace mm

/*
 * Looks up and stores a product's special fields by scanning name and value pairs, so writing an
 * existing name replaces its value.
 */
#include "src/parkingdata/StoreProduct.h"

namespace mm {

std::string StoreProduct::GetSpecialFieldValue(std::string_view name, std::string_view defaultValue) const {
    for (const auto& [key, value] : specialFields) {
        if (key == name) return value;
    }
    // A stored empty value is returned as empty; the default is only for an absent name.
    return std::string(defaultValue);
}

void StoreProduct::SetSpecialFieldValue(std::string_view name, std::string_view value) {
    for (auto& [key, stored] : specialFields) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    specialFields.emplace_back(std::string(name), std::string(value));
}

}  // namespace mm

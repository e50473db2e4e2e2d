#pragma once
// The text form of a stored amount value: shortest round-trip decimal with a point, whatever the
// device's number format, so that a value always reads back exactly as it was written.

#include <optional>
#include <string>
#include <string_view>

namespace mm {

class StoredNumber {
public:
    static std::string ToText(double value);
    // The whole text must be one number ("inf" and "nan" included, as ToText writes them);
    // nothing for anything else.
    static std::optional<double> Parse(std::string_view text);
};

}  // namespace mm

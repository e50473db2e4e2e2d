/*
 * Appends text and numbers to one string buffer; the calls return the builder itself, so they can
 * be chained.
 */
#include "src/shell/StringFast.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

namespace mm {

StringFast::StringFast(size_t capacity) {
    _Buffer.reserve(capacity);
}

StringFast& StringFast::Clear() {
    _Buffer.clear();
    return *this;
}

StringFast& StringFast::Append(std::string_view text) {
    _Buffer.append(text);
    return *this;
}

StringFast& StringFast::Append(char c) {
    _Buffer.push_back(c);
    return *this;
}

StringFast& StringFast::Append(int value) {
    // Writes the digits straight into the buffer, without a temporary string.
    fmt::format_to(std::back_inserter(_Buffer), "{}", value);
    return *this;
}

StringFast& StringFast::Append(float value) {
    return Append(static_cast<double>(value));
}

StringFast& StringFast::Append(double value) {
    // nearbyint rounds ties to even in the default rounding mode; +0.0 turns -0 into 0.
    double whole = std::nearbyint(value) + 0.0;
    // The value is already whole, so this format rounds nothing further: -0.3 comes out as "0" and
    // 1234.6 as "1235".
    fmt::format_to(std::back_inserter(_Buffer), "{:.0f}", whole);
    return *this;
}

}  // namespace mm

/*
 * Converts a double to text and back through one format, with failure reported as an empty
 * optional instead of an exception.
 */
#include "src/data/StoredNumber.h"

#include "engine/core/CharConv.h"

#include <fmt/format.h>

#include <charconv>

namespace mm {

std::string StoredNumber::ToText(double value) {
    return fmt::format("{}", value);
}

std::optional<double> StoredNumber::Parse(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = FromChars(text.data(), end, value);
    // Parsing "12x" stops at the x, short of the end, so it gives nothing rather than 12.
    if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace mm

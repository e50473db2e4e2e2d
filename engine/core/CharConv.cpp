/*
 * Gives both FromChars overloads one Read template: std::from_chars where the library has it for
 * floating point, otherwise strtof or strtod behind a check of the first characters.
 */
#include "engine/core/CharConv.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace mm {

namespace {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    return std::from_chars(first, last, value);
}

#else

// The browser's C library (musl) reads numbers the same in every locale; what std::from_chars
// refuses and strtod accepts is turned away first.
template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    // The minus is skipped only for this check; "+5" and " 5" then fail isStart, though strtod
    // would take them.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    char c = digits != last ? *digits : '\0';
    bool isStart = (c >= '0' && c <= '9') || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N';
    bool isHex = last - digits > 1 && c == '0' && (digits[1] == 'x' || digits[1] == 'X');
    if (!isStart || isHex) return {first, std::errc::invalid_argument};
    std::string text(first, last);  // strtod needs the terminating zero
    char* end = nullptr;
    // strtod sets errno on a range error but doesn't clear it on success, so an old ERANGE would
    // be misread.
    errno = 0;
    T parsed;
    if constexpr (std::is_same_v<T, float>)
        parsed = std::strtof(text.c_str(), &end);
    else
        parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    // Maps the end back to the caller's buffer: "12.5px" stops 4 characters in, at 'p'.
    const char* stop = first + (end - text.c_str());
    // Leaves value untouched, as std::from_chars does.
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc{}};
}

#endif

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}

}  // namespace mm

#pragma once
// Reading a decimal number the way std::from_chars does (no locale, no leading blanks or '+',
// "inf" and "nan" allowed) for floating-point types too: the browser build's C++ library
// (libc++ 13) has std::from_chars for integers only.

#include <charconv>
#include <system_error>

namespace mm {

std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);

}  // namespace mm

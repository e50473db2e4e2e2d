#pragma once
// StringFast: a reusable text builder. The buffer keeps its capacity across Clear(), so texts
// built every frame (HUD amounts, countdowns) do not allocate once it has grown; ToString()
// hands out a copy that stays valid after the builder changes.
//
// Numbers are written locale-independently. Fractional numbers are taken to the nearest whole
// number (a tie goes to the even neighbour: 2.5 -> "2", 3.5 -> "4") and written without a
// fraction.

#include <string>
#include <string_view>

namespace mm {

class StringFast {
public:
    explicit StringFast(size_t capacity = 32);

    StringFast& Clear();
    StringFast& Append(std::string_view text);
    StringFast& Append(const char* text) { return Append(std::string_view(text)); }
    StringFast& Append(const std::string& text) { return Append(std::string_view(text)); }
    StringFast& Append(char c);
    StringFast& Append(int value);
    StringFast& Append(float value);
    StringFast& Append(double value);

    std::string ToString() const { return _Buffer; }
    std::string_view View() const { return _Buffer; }

private:
    std::string _Buffer;
};

}  // namespace mm

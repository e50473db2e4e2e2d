#pragma once
// LogGame: every log line of the merge game goes through here.

#include <string_view>

namespace mm {

class LogGame {
public:
    static void Log(std::string_view text);
    static void Error(std::string_view text);
    static void Alert(std::string_view text);
};

}  // namespace mm

/*
 * Forwards game log lines to the engine's Log, with Alert written as a warning.
 */
#include "src/shell/LogGame.h"

#include "engine/core/Log.h"

namespace mm {

void LogGame::Log(std::string_view text) {
    mm::Log::Info(text);
}
void LogGame::Error(std::string_view text) {
    mm::Log::Error(text);
}
void LogGame::Alert(std::string_view text) {
    mm::Log::Warning(text);
}

}  // namespace mm

// mergemotors: the game. See README.md for the command line and the script format.

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::string message;
    int exitCode = 0;
    std::optional<mm::AppOptions> options = mm::ParseCommandLine(argc, argv, message, exitCode);
    if (!options) {
        std::fputs(message.c_str(), exitCode == 0 ? stdout : stderr);
        return exitCode;
    }
    mm::GameApp app;
    std::string error;
    if (!app.Boot(*options, error)) {
        mm::Log::Error("[App] Cannot start: {}", error);
        return 1;
    }
    int code = app.Run();
    app.Shutdown();
    return code;
}

// mergemotors: the game. See README.md for the command line and the script format.

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<mm::AppOptions> options = mm::ParseCommandLineOrPrint(argc, argv, exitCode);
    if (!options) return exitCode;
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

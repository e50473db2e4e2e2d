#pragma once
// AppOptions: how the game runs — window or headless, fixed frame time, seed, folders, script.

#include "engine/services/AdServices.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mm {

struct AppOptions {
    bool isHeadless = false;   // no window: the offscreen video driver (real GLES)
    bool isVideoNone = false;  // no GL at all: the null renderer
    int frames = -1;           // stop after this many frames (-1: run until quit)
    std::optional<uint32_t> seed;
    std::string dataDir;         // empty: the platform's data folder
    std::string assetsDir;       // empty: the build's assets folder
    float fixedDt = 0;           // seconds per frame; 0: real time (headless runs default to 1/60)
    std::string scriptPath;      // --script FILE
    std::string screenshotPath;  // written at the last frame
    int64_t clockOffsetSeconds = 0;
    int windowWidth = 720, windowHeight = 1280;  // --window-size WIDTHxHEIGHT, in pixels
    int safeAreaTop = 0;
    int safeAreaBottom = 0;
    bool isPrefsInMemory = false;  // tests: no database file
    std::string startScene;        // the scene the build opens first (empty: build index 0)
    bool isDemo = false;           // the engine's demo scene instead of the game
    bool isStats = false;          // log the renderer's figures once a second
    bool isMultisampled = false;   // antialiased mesh edges even on a software renderer
    AdNetworkChoice adNetwork = AdNetworkChoice::House;  // --ads house|none
};

// Parses the command line; on error or --help returns nullopt and fills `message`
// (and `exitCode`: 0 for --help, non-zero for a bad argument).
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, std::string& message, int& exitCode);

// The same for a program's main: the message goes to stdout for --help, to stderr for an error.
std::optional<AppOptions> ParseCommandLineOrPrint(int argc, char** argv, int& exitCode);

}  // namespace mm

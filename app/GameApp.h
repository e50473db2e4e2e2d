#pragma once
// GameApp: boots the game (folders, seed, clock, preference store, video, audio, scenes), runs
// frames and shuts down. The executable and the test harness both drive it.

#include "app/AppOptions.h"
#include "app/ScriptPlayer.h"

#include <memory>
#include <string>

namespace mm {

class GameApp {
public:
    GameApp();
    ~GameApp();

    // Returns false with `error` set when the game cannot start.
    bool Boot(const AppOptions& options, std::string& error);
    // One frame: platform events, the script's actions, the frame itself, a pending screenshot.
    void Frame();
    // Frames until quit (or --frames); returns the process exit code.
    int Run();
    void Shutdown();

    bool IsRunning() const;
    int FramesRun() const { return _FramesRun; }
    const AppOptions& Options() const { return _Options; }
    // Writes the next rendered frame to `path` (no-op with a log line without rendering).
    void RequestScreenshot(const std::string& path);
    ScriptActions& Actions() { return _Actions; }

private:
    bool StartVideo(std::string& error);

    struct Impl;
    std::unique_ptr<Impl> _Impl;
    AppOptions _Options;
    ScriptActions _Actions;
    std::unique_ptr<ScriptPlayer> _Script;
    int _FramesRun = 0;
    bool _IsBooted = false;
};

}  // namespace mm

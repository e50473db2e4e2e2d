#pragma once
// Application: process-wide settings and state that components ask for (frame rate, multi-touch,
// pause, quit, folders), and the pause/resume dispatch to components.

#include "engine/core/Delegate.h"

#include <string>

namespace mm {

class Application {
public:
    static int TargetFrameRate() { return _TargetFrameRate; }
    static void SetTargetFrameRate(int fps) { _TargetFrameRate = fps; }
    static bool MultiTouchEnabled() { return _IsMultiTouchEnabled; }
    static void SetMultiTouchEnabled(bool enabled) { _IsMultiTouchEnabled = enabled; }

    // Sends OnApplicationPause to every enabled component and fires PauseChanged, once per change.
    static void SetPaused(bool paused);
    static bool IsPaused() { return _IsPaused; }
    static Event<bool>& PauseChanged();

    // Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool IsQuitRequested() { return _IsQuitRequested; }
    static void ResetQuit() { _IsQuitRequested = false; }

    // Writable folder for the player's data; read-only folder holding the game's assets.
    static const std::string& PersistentDataPath() { return _PersistentDataPath; }
    static void SetPersistentDataPath(std::string path) { _PersistentDataPath = std::move(path); }
    static const std::string& AssetsPath() { return _AssetsPath; }
    static void SetAssetsPath(std::string path) { _AssetsPath = std::move(path); }
    // True when running without a window (headless runs, tests).
    static bool IsHeadless() { return _IsHeadless; }
    static void SetHeadless(bool headless) { _IsHeadless = headless; }

private:
    static inline int _TargetFrameRate = 60;
    static inline bool _IsMultiTouchEnabled = true;
    static inline bool _IsPaused = false;
    static inline bool _IsQuitRequested = false;
    static inline bool _IsHeadless = false;
    static inline std::string _PersistentDataPath = ".";
    static inline std::string _AssetsPath = "assets";
};

}  // namespace mm

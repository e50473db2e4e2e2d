#pragma once
// GameHarness: boots the whole game in-process the way `mergemotors --headless` does (null
// drivers, fixed frame time, seed, in-memory or temporary-folder preference store), then lets a
// test play it: step frames, drive the pointer in screen pixels, move the UTC clock, read the
// preference store, find managers, read the log.

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>

namespace mm {

struct HarnessOptions {
    uint32_t seed = 1;
    float frameTime = 1.0f / 60;
    bool isVideoNone = true;  // false: offscreen GLES (for screenshots)
    std::string dataDir;      // empty: a fresh temporary folder, removed afterwards
    bool isPrefsInMemory = false;
    std::string startScene;  // the scene the build opens first (empty: build index 0)
    std::string assetsDir;   // empty: the build's assets
    bool isDemo = false;     // the engine's demo scene instead of the game
    // No advertisement ever fills unless a test asks for the house cards.
    AdNetworkChoice adNetwork = AdNetworkChoice::None;
    // Tests only look at the frames they capture; benchmarks that measure drawing turn this on.
    bool drawsEveryFrame = false;
    // Multisampled mesh edges on the software renderer too (the golden pictures).
    bool isMultisampled = false;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();

    // Boots the game; false (with the reason in Error()) when it cannot start.
    bool Boot();
    // Shuts down and boots again on the same data folder, as a player restarting the game.
    bool Restart();
    void Shutdown();
    const std::string& Error() const { return _Error; }

    void StepFrames(int count = 1);
    void StepSeconds(float seconds);
    // Steps until `condition` holds or `maxSeconds` of frame time pass; returns whether it held.
    template <class Condition>
    bool StepUntil(Condition condition, float maxSeconds = 10) {
        int frames = static_cast<int>(maxSeconds / _Options.frameTime) + 1;
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }

    // Pointer in window pixels; each call runs the frames it needs.
    void Press(glm::vec2 position);
    void MoveTo(glm::vec2 position);
    void Release();
    void Tap(glm::vec2 position);
    void Drag(glm::vec2 from, glm::vec2 to, float seconds = 0.3f);

    void AdvanceClock(int64_t seconds);
    void Pause();
    void Resume();

    template <class T>
    T* Find() const {
        return World::FindObjectOfType<T>();
    }
    std::string ActiveSceneName() const;
    // The current frame drawn again and read back; empty on the null renderer.
    std::optional<Bitmap> Capture() const;
    const LogCapture& Log() const { return *_Log; }
    const std::string& DataDir() const { return _DataDir; }
    GameApp& App() { return *_App; }

private:
    HarnessOptions _Options;
    std::string _DataDir;
    bool _IsOwnDataDir = false;
    std::unique_ptr<GameApp> _App;
    std::unique_ptr<LogCapture> _Log;
    std::string _Error;
};

}  // namespace mm

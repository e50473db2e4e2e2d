#pragma once
// ScriptPlayer: plays a parsed script frame by frame. Before each frame the app calls
// BeforeFrame(); the player performs that frame's actions through ScriptActions.

#include "app/Script.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace mm {

struct ScriptActions {
    std::function<void(glm::vec2)> pointerDown;
    std::function<void(glm::vec2)> pointerMove;
    std::function<void()> pointerUp;
    std::function<void(const std::string&)> screenshot;  // of the frame about to run
    std::function<void(float)> advanceClock;
    std::function<void(double value, int unit)> addCoins;  // developer controls
    std::function<void(int level)> dropBox;
    std::function<void()> levelUp;
    std::function<void(int seconds)> addBoost;
    std::function<void(bool)> setPaused;
    std::function<void()> quit;
};

class ScriptPlayer {
public:
    // `frameTime` turns waits and drag durations into frame counts.
    ScriptPlayer(const std::vector<ScriptCommand>& commands, float frameTime, ScriptActions actions);

    void BeforeFrame();
    bool IsFinished() const { return _NextFrame >= _Frames.size() && _IdleLeft == 0; }

private:
    using Action = std::function<void()>;
    void Compile(const ScriptCommand& command);
    // The frame the next instant action joins.
    std::vector<Action>& Slot();

    float _FrameTime;
    ScriptActions _Actions;
    glm::vec2 _Pointer{0, 0};
    // Actions grouped by the frame before which they run, each followed by frames with nothing to
    // do (counted, not stored: a long wait costs no memory).
    struct Frame {
        std::vector<Action> actions;
        int64_t idleAfter = 0;
    };
    std::vector<Frame> _Frames;
    size_t _NextFrame = 0;
    int64_t _IdleLeft = 0;
    bool _IsSlotOpen = false;
};

}  // namespace mm

/*
 * Compiles the whole script into a queue of frames when constructed, then replays it one
 * BeforeFrame call at a time. Most actions close the frame they join, so the next one waits for a
 * later frame. Clock, coins and quit leave it open and share it with whatever follows. Waiting is
 * kept as a count on the frame before it.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <cmath>

namespace mm {

// The compiled actions capture `this` and call through _Actions later, so the player must stay at
// one address for as long as it is used.
ScriptPlayer::ScriptPlayer(const std::vector<ScriptCommand>& commands, float frameTime, ScriptActions actions)
    : _FrameTime(frameTime > 0 ? frameTime : 1.0f / 60), _Actions(std::move(actions)) {
    for (const ScriptCommand& command : commands) Compile(command);
}

// The reference holds only until _Frames grows, so use it at once.
std::vector<ScriptPlayer::Action>& ScriptPlayer::Slot() {
    if (!_IsSlotOpen) {
        _Frames.emplace_back();
        _IsSlotOpen = true;
    }
    return _Frames.back().actions;
}

void ScriptPlayer::Compile(const ScriptCommand& command) {
    using K = ScriptCommand::Kind;
    const std::vector<float>& n = command.numbers;
    auto framesFor = [this](float seconds) {
        // Rounds up, with a small tolerance for float error: 1.5 s at 1/60 is 90 frames, not 91 if
        // the division lands just above 90. Zero seconds still takes one frame.
        return std::max(1, static_cast<int>(std::ceil(seconds / _FrameTime - 1e-4f)));
    };
    // An action that takes its own frame; the next action starts a new one.
    auto inOwnFrame = [this](Action action) {
        // Slot() may return a frame already holding instant actions: "coins 5" followed by "box 3"
        // runs both before the same frame.
        Slot().push_back(std::move(action));
        _IsSlotOpen = false;
    };
    // Instant actions waiting in an open slot run before the first of these frames.
    auto emptyFrames = [this](int64_t count) {
        if (count > 0) {
            if (!_IsSlotOpen) _Frames.emplace_back();
            // The frame itself is the first of the count, so "frames 30" stores 29 idle ones after
            // it. A count of zero adds nothing and only closes the slot.
            _Frames.back().idleAfter += count - 1;
        }
        _IsSlotOpen = false;
    };
    switch (command.kind) {
        case K::Frames:
            emptyFrames(static_cast<int64_t>(n[0]));
            break;
        case K::Wait:
            emptyFrames(framesFor(n[0]));
            break;
        case K::Press:
            inOwnFrame([this, p = glm::vec2(n[0], n[1])] { _Actions.pointerDown(p); });
            break;
        case K::Move:
            inOwnFrame([this, p = glm::vec2(n[0], n[1])] { _Actions.pointerMove(p); });
            break;
        case K::Release:
            inOwnFrame([this] { _Actions.pointerUp(); });
            break;
        case K::Tap:
            inOwnFrame([this, p = glm::vec2(n[0], n[1])] { _Actions.pointerDown(p); });
            inOwnFrame([this] { _Actions.pointerUp(); });
            break;
        case K::Drag: {
            glm::vec2 from(n[0], n[1]), to(n[2], n[3]);
            // The default 0.3 s at 1/60 gives 18 moves, or 20 frames with the press and release.
            int steps = framesFor(n.size() > 4 ? n[4] : 0.3f);
            inOwnFrame([this, from] { _Actions.pointerDown(from); });
            for (int i = 1; i <= steps; ++i) {
                // Starts at i = 1 because the press already stands at `from`; at i = steps the
                // fraction is 1 and the pointer reaches `to`.
                glm::vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
                inOwnFrame([this, p] { _Actions.pointerMove(p); });
            }
            inOwnFrame([this] { _Actions.pointerUp(); });
            break;
        }
        case K::Screenshot:
            // Having its own frame keeps two screenshots in a row from overwriting each other's
            // pending path.
            inOwnFrame([this, path = command.text] { _Actions.screenshot(path); });
            break;
        case K::Clock:
            Slot().push_back([this, seconds = n[0]] { _Actions.advanceClock(seconds); });
            break;
        case K::Coins:
            Slot().push_back([this, value = n[0], unit = n.size() > 1 ? static_cast<int>(n[1]) : 0] {
                _Actions.addCoins(value, unit);
            });
            break;
        case K::Box:
            inOwnFrame([this, level = static_cast<int>(n[0])] { _Actions.dropBox(level); });
            break;
        case K::LevelUp:
            inOwnFrame([this] { _Actions.levelUp(); });
            break;
        case K::Boost:
            inOwnFrame([this, seconds = static_cast<int>(n[0])] { _Actions.addBoost(seconds); });
            break;
        case K::Pause:
            inOwnFrame([this] { _Actions.setPaused(true); });
            break;
        case K::Resume:
            inOwnFrame([this] { _Actions.setPaused(false); });
            break;
        case K::Quit:
            // Leaves the slot open, so an instant action written after "quit" still runs before
            // the same frame.
            Slot().push_back([this] { _Actions.quit(); });
            break;
    }
}

void ScriptPlayer::BeforeFrame() {
    if (IsFinished()) return;
    // After "frames 30" the first call takes the stored frame and the next 29 only count down.
    if (_IdleLeft > 0) {
        --_IdleLeft;
        return;
    }
    // The index is in range here: IsFinished was false and no idle frames remain, so an entry must
    // be left.
    Frame& frame = _Frames[_NextFrame++];
    for (Action& action : frame.actions) action();
    _IdleLeft = frame.idleAfter;
}

}  // namespace mm

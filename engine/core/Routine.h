#pragma once
// Routines: C++20 coroutines run by the frame loop, the way a game waits "one second, then
// resume" without threads.
//
//   Routine Blink(Image* image) {
//       while (true) {
//           co_await WaitForSeconds{0.5f};
//           image->SetEnabled(!image->Enabled());
//       }
//   }
//   component->StartRoutine(Blink(image));          // stops with the component
//   Routines::Run(Countdown(), "Scene-Dev");        // shared scheduler, stopped by tag
//
// A started routine runs at once up to its first wait. Waits: NextFrame, EndOfFrame,
// WaitForSeconds (scaled time), WaitForSecondsRealtime, WaitUntil(predicate), and another
// Routine (co_await Child(...) runs the child to its end first).

#include "engine/core/Coroutine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace mm {

class Component;

struct RoutineHandle {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledSeconds, RealtimeSeconds, Until, Child };
    Kind kind = Kind::None;
    double until = 0;        // time stamp for the second waits
    int64_t sinceFrame = 0;  // frame in which the wait began (NextFrame resumes a later one)
    std::function<bool()> predicate;
    uint64_t child = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        uint64_t id = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _Handle(handle) {}
    Routine(Routine&& other) noexcept : _Handle(other._Handle) { other._Handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = _Handle;
        _Handle = {};
        return h;
    }
    bool IsValid() const { return static_cast<bool>(_Handle); }

    // co_await on a routine runs it as a child (same owner and tag) and resumes when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle _Handle;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// The shared scheduler.
class Routines {
public:
    // Starts a routine; it runs at once up to its first wait. `owner` (optional) stops it when
    // disabled or destroyed; `tag` groups routines for Stop(tag).
    static RoutineHandle Run(Routine routine, std::string tag = {}, Component* owner = nullptr);
    // Calls `action` after `seconds` of scaled time (or unscaled time when `realtime`).
    static RoutineHandle Delay(float seconds, std::function<void()> action, std::string tag = {},
                               Component* owner = nullptr, bool realtime = false);
    static void Stop(RoutineHandle handle);
    static void Stop(const std::string& tag);
    static void StopOwner(const Component* owner);
    static void StopAll();
    static bool IsRunning(RoutineHandle handle);
    static int RunningCount();
    static int RunningCount(const std::string& tag);

    // Called by the frame loop after Update, and at the end of the frame.
    static void TickUpdate();
    static void TickEndOfFrame();
};

}  // namespace mm

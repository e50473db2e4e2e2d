/*
 * Keeps one list of started coroutines and resumes each when its wait is over. A co_await stores a
 * RoutineWait in the coroutine's promise and suspends; the two ticks read that wait and resume
 * what is ready. Stopping sets a flag, and Sweep destroys flagged coroutines once no tick or
 * resume is on the stack, because a running routine may stop itself or others. Nothing here locks,
 * so all calls belong on one thread.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace mm {
namespace {

// Owns the coroutine from Start until Sweep destroys it. The owner pointer is compared but never
// dereferenced here.
struct Entry {
    uint64_t id;
    Routine::Handle handle;
    std::string tag;
    const Component* owner;
    bool isStopped = false;
};

struct Scheduler {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
    uint64_t running = 0;  // id of the routine executing now (0 when none)
    int depth = 0;         // nesting of ticks/starts; entries are only erased at depth 0
};

Scheduler& S() {
    static Scheduler scheduler;
    return scheduler;
}

// The pointer is good only until the vector grows or Sweep erases. Ids start at 1, so a default
// handle (id 0) finds nothing.
Entry* FindEntry(uint64_t id) {
    for (Entry& e : S().entries)
        if (e.id == id) return &e;
    return nullptr;
}

void Sweep() {
    Scheduler& s = S();
    // Erasing during a tick would shift the indexes it loops over, and could destroy a coroutine
    // that is still executing.
    if (s.depth > 0) return;
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        if (it->isStopped) {
            it->handle.destroy();
            it = s.entries.erase(it);
        } else {
            ++it;
        }
    }
}

// Resumes one routine; a finished routine is marked stopped.
void Resume(uint64_t id) {
    Scheduler& s = S();
    Entry* e = FindEntry(id);
    if (!e || e->isStopped) return;
    Routine::Handle h = e->handle;
    // Cleared first, so the wait found afterwards is the one set by the co_await reached in this
    // run.
    h.promise().wait = {};
    uint64_t previous = s.running;
    s.running = id;
    ++s.depth;
    h.resume();
    --s.depth;
    s.running = previous;
    e = FindEntry(id);  // the vector may have grown while it ran
    if (e && h.done()) e->isStopped = true;
}

uint64_t Start(Routine::Handle h, std::string tag, const Component* owner) {
    Scheduler& s = S();
    uint64_t id = s.nextId++;
    // Must be set before the first resume: a child awaited in that step finds its parent's entry
    // by this id.
    h.promise().id = id;
    s.entries.push_back(Entry{id, h, std::move(tag), owner});
    Resume(id);
    // A routine that finished in its first step may be erased here, so the returned id can already
    // be without an entry.
    Sweep();
    return id;
}

bool IsReady(const RoutineWait& w) {
    using K = RoutineWait::Kind;
    switch (w.kind) {
        case K::None:
            return true;
        case K::NextFrame:
            // Strictly later: a wait begun in frame 10 is ready from frame 11.
            return Time::FrameCount() > w.sinceFrame;
        case K::EndOfFrame:
            // Only TickEndOfFrame resumes these.
            return false;
        case K::ScaledSeconds:
            return Time::TimeSinceStart() + 1e-6 >= w.until;
        case K::RealtimeSeconds:
            return Time::UnscaledTime() + 1e-6 >= w.until;
        case K::Until:
            return w.predicate();
        case K::Child: {
            Entry* child = FindEntry(w.child);
            // A missing child was already swept, so it counts as ended. A stopped child releases
            // its parent just as a finished one does.
            return !child || child->isStopped;
        }
    }
    return true;
}

void SetWait(Routine::Handle h, RoutineWait w) {
    // Stamps each kind of wait, replacing the 0 the callers pass, though only NextFrame reads it.
    w.sinceFrame = Time::FrameCount();
    h.promise().wait = std::move(w);
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception being handled to learn its type. After logging, the coroutine
        // still reaches its final suspend, so Resume sees done() and marks it stopped.
        throw;
    } catch (const std::exception& e) {
        Log::Error("[Routine] stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("[Routine] stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_Handle) _Handle.destroy();
        _Handle = other._Handle;
        other._Handle = {};
    }
    return *this;
}

// Frees a coroutine that was never started; Release empties the handle, so a started one is left
// to the scheduler.
Routine::~Routine() {
    if (_Handle) _Handle.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    Entry* p = FindEntry(parent.promise().id);
    // Tag and owner are copied before Start, which may grow the vector and leave p dangling.
    std::string tag = p ? p->tag : std::string();
    const Component* owner = p ? p->owner : nullptr;
    uint64_t id = Start(child, std::move(tag), owner);
    child = {};
    Entry* c = FindEntry(id);
    if (!c || c->isStopped) return false;  // finished at once: carry on without waiting
    RoutineWait w;
    w.kind = RoutineWait::Kind::Child;
    w.child = id;
    SetWait(parent, std::move(w));
    return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, RoutineWait{RoutineWait::Kind::NextFrame, 0, 0, {}, 0});
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, RoutineWait{RoutineWait::Kind::EndOfFrame, 0, 0, {}, 0});
}
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::ScaledSeconds;
    // With the clock at 2.0 and seconds at 0.5, the routine resumes in the first TickUpdate at or
    // after 2.5, give or take the tolerance in IsReady.
    w.until = Time::TimeSinceStart() + seconds;
    SetWait(h, std::move(w));
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealtimeSeconds;
    w.until = Time::UnscaledTime() + seconds;
    SetWait(h, std::move(w));
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = predicate;
    SetWait(h, std::move(w));
}
void WaitWhile::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    // Reuses the Until kind with the predicate negated.
    w.predicate = [p = predicate] { return !p(); };
    SetWait(h, std::move(w));
}

RoutineHandle Routines::Run(Routine routine, std::string tag, Component* owner) {
    if (!routine.IsValid()) return {};
    return RoutineHandle{Start(routine.Release(), std::move(tag), owner)};
}

namespace {
// Parameters are taken by value so they live in the coroutine frame across the wait. Even a delay
// of 0 suspends first, so the action runs from a later TickUpdate and not inside Delay.
Routine DelayRoutine(float seconds, bool realtime, std::function<void()> action) {
    if (realtime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    action();
}
}  // namespace

RoutineHandle Routines::Delay(float seconds, std::function<void()> action, std::string tag, Component* owner,
                              bool realtime) {
    return Run(DelayRoutine(seconds, realtime, std::move(action)), std::move(tag), owner);
}

void Routines::Stop(RoutineHandle handle) {
    // A routine that stops itself runs on to its next co_await and is not resumed after that.
    if (Entry* e = FindEntry(handle.id)) e->isStopped = true;
    Sweep();
}

// Children are caught too, since they inherit their parent's tag.
void Routines::Stop(const std::string& tag) {
    for (Entry& e : S().entries)
        if (e.tag == tag) e.isStopped = true;
    Sweep();
}

void Routines::StopOwner(const Component* owner) {
    // Without this check, null would match every routine that has no owner.
    if (!owner) return;
    for (Entry& e : S().entries)
        if (e.owner == owner) e.isStopped = true;
    Sweep();
}

void Routines::StopAll() {
    for (Entry& e : S().entries) e.isStopped = true;
    Sweep();
}

bool Routines::IsRunning(RoutineHandle handle) {
    Entry* e = FindEntry(handle.id);
    return e && !e->isStopped;
}

int Routines::RunningCount() {
    return static_cast<int>(
        std::count_if(S().entries.begin(), S().entries.end(), [](const Entry& e) { return !e.isStopped; }));
}

int Routines::RunningCount(const std::string& tag) {
    return static_cast<int>(std::count_if(S().entries.begin(), S().entries.end(),
                                          [&](const Entry& e) { return !e.isStopped && e.tag == tag; }));
}

void Routines::TickUpdate() {
    Scheduler& s = S();
    ++s.depth;
    // Routines started during this tick run from the next one (their first step already ran).
    size_t count = s.entries.size();
    for (size_t i = 0; i < count && i < s.entries.size(); ++i) {
        Entry& e = s.entries[i];
        if (e.isStopped) continue;
        const RoutineWait& w = e.handle.promise().wait;
        if (w.kind == RoutineWait::Kind::EndOfFrame) continue;
        if (w.kind == RoutineWait::Kind::Child) continue;  // resumed below when its child ends
        // Resume may reallocate the vector, so e and w must not be used after this call.
        if (IsReady(w)) Resume(e.id);
    }
    // Parents whose child finished during this tick resume in the same frame.
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < s.entries.size(); ++i) {
            Entry& e = s.entries[i];
            if (e.isStopped || e.handle.promise().wait.kind != RoutineWait::Kind::Child) continue;
            if (IsReady(e.handle.promise().wait)) {
                Resume(e.id);
                again = true;
            }
        }
    }
    --s.depth;
    Sweep();
}

void Routines::TickEndOfFrame() {
    Scheduler& s = S();
    ++s.depth;
    // Each index is visited once, so a routine that awaits EndOfFrame again waits for the next
    // frame. Parents of children that end here resume in the next TickUpdate.
    size_t count = s.entries.size();
    for (size_t i = 0; i < count && i < s.entries.size(); ++i) {
        Entry& e = s.entries[i];
        if (!e.isStopped && e.handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame) Resume(e.id);
    }
    --s.depth;
    Sweep();
}

}  // namespace mm

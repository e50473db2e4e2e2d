/*
 * Passes work to the main thread through one mutex-guarded list. Run either executes an action on
 * the spot or appends it, and RunQueued, hooked to the Input phase, drains the list.
 */
#include "engine/services/MainThreadQueue.h"

#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"

#include <mutex>
#include <thread>
#include <vector>

namespace mm {

namespace {

struct Queue {
    // Taken when TheQueue() is first called, so that call must come from the thread that runs the
    // frames.
    std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

// Never destroyed: an SDK thread may still call in while the process exits.
Queue& TheQueue() {
    static Queue* queue = new Queue;
    return *queue;
}

}  // namespace

bool MainThreadQueue::IsMainThread() {
    return std::this_thread::get_id() == TheQueue().mainThread;
}

void MainThreadQueue::Run(std::function<void()> action) {
    if (!action) return;
    if (IsMainThread()) {
        action();
        return;
    }
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.waiting.push_back(std::move(action));
}

void MainThreadQueue::HookIntoFrames() {
    Event<>& hooks = Runtime::Hooks(FramePhase::Input);
    const auto hook = Delegate<void()>::From(&MainThreadQueue::RunQueued);
    if (!hooks.Contains(hook)) hooks.Add(hook);
}

void MainThreadQueue::RunQueued() {
    std::vector<std::function<void()>> ready;
    {
        Queue& queue = TheQueue();
        std::lock_guard lock(queue.mutex);
        // Swapping under the lock lets the actions run without it. Other threads can queue
        // meanwhile; their actions wait for the next RunQueued.
        ready.swap(queue.waiting);
    }
    for (const std::function<void()>& action : ready) action();
}

}  // namespace mm

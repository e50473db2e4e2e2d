#pragma once
// MainThreadQueue: where callbacks from other threads wait for the main thread. Ad and
// attribution SDKs may answer on a thread of their own; the game only runs on the thread that
// runs the frames, so what arrives elsewhere is queued and runs at the start of the next frame.

#include <functional>

namespace mm {

class MainThreadQueue {
public:
    // The thread that runs the frames: the one that first touched the queue, normally at boot.
    static bool IsMainThread();
    // On the main thread `action` runs at once; from any other thread it is queued.
    static void Run(std::function<void()> action);
    // Hooks the queue into the frame loop (again after a shutdown cleared the hooks).
    static void HookIntoFrames();
    // Runs what other threads queued, in order (the frame hook calls it).
    static void RunQueued();
};

}  // namespace mm

#pragma once
// BackgroundTask: work that runs beside the main thread (reading files while the player watches
// the loading screen, opening the sound output while the window is made). The work must not touch
// what the main thread uses meanwhile. The browser build has no threads: there the work runs on
// the spot, when the task is made.

#include <functional>
#include <future>

namespace mm {

class BackgroundTask {
public:
    explicit BackgroundTask(std::function<void()> work);
    // Waits for the work: nothing it touches may go away under it.
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    bool IsDone() const;
    void Wait();

private:
    std::future<void> _Done;
};

}  // namespace mm

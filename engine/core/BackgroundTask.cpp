/*
 * Starts the work through std::async and tracks it by its future alone.
 */
#include "engine/core/BackgroundTask.h"

#include <chrono>

namespace mm {

BackgroundTask::BackgroundTask(std::function<void()> work)
    : _Done(std::async(std::launch::async, std::move(work))) {}

BackgroundTask::~BackgroundTask() {
    Wait();
}

bool BackgroundTask::IsDone() const {
    return !_Done.valid() || _Done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void BackgroundTask::Wait() {
    // get() leaves the future invalid, so the destructor's Wait after an explicit one does
    // nothing.
    if (_Done.valid()) _Done.get();
}

}  // namespace mm

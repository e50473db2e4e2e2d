#include "engine/core/BackgroundTask.h"

namespace mm {

// No threads in the browser build: the work is done before the constructor returns.
BackgroundTask::BackgroundTask(std::function<void()> work) {
    work();
}

BackgroundTask::~BackgroundTask() = default;

bool BackgroundTask::IsDone() const {
    return true;
}

void BackgroundTask::Wait() {}

}  // namespace mm

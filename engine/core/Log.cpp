/*
 * Sends each log line to one spdlog logger on stderr and to the registered sinks. The shared state
 * sits in a single LogState behind a mutex; Write copies what it needs under that lock and
 * produces output after releasing it. LogCapture is itself a sink: its constructor registers a
 * lambda that stores lines, its destructor removes it, and its queries read those lines under a
 * second mutex.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>

namespace mm {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool console = true;
    // spdlog registers the logger under this name and throws if the name is taken, so LogState
    // must be built only once.
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("mergemotors");

    LogState() { logger->set_pattern("%H:%M:%S.%e %^%l%$ %v"); }
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    std::vector<Sink> sinks;
    bool console;
    {
        std::lock_guard lock(state.mutex);
        console = state.console;
        // Sinks are copied so they run unlocked: one that logs or adds a sink would otherwise
        // deadlock on this non-recursive mutex.
        for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
    }
    if (console) {
        switch (level) {
            case LogLevel::Info:
                state.logger->info(line);
                break;
            case LogLevel::Warning:
                state.logger->warn(line);
                break;
            case LogLevel::Error:
                state.logger->error(line);
                break;
        }
    }
    for (auto& sink : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.console = enabled;
}

LogCapture::LogCapture() {
    _SinkId = Log::AddSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(_Mutex);
        // The view is only good during the call, so the text is copied.
        _Lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_SinkId);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(_Mutex);
    return _Lines;
}

bool LogCapture::Contains(std::string_view text) const {
    // Count takes the lock; locking here too would deadlock.
    return Count(text) > 0;
}

// Counts matching lines, not occurrences; an empty text matches each line.
int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(_Mutex);
    int count = 0;
    for (const Line& line : _Lines)
        if (line.text.find(text) != std::string::npos) ++count;
    return count;
}

int LogCapture::CountLevel(LogLevel level) const {
    std::lock_guard lock(_Mutex);
    int count = 0;
    for (const Line& line : _Lines)
        if (line.level == level) ++count;
    return count;
}

void LogCapture::Clear() {
    std::lock_guard lock(_Mutex);
    _Lines.clear();
}

}  // namespace mm

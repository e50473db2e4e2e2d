// Preference commits on a real database file: a frame's batch of sets committed in one
// transaction, and the pause path (commit, flush to the disk, backup).

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A store in its own temporary folder for the length of one benchmark.
class TempStore {
public:
    TempStore() {
        char pattern[] = "/tmp/mm-bench-storage-XXXXXX";
        _Folder = mkdtemp(pattern);
        mm::Log::SetConsoleEnabled(false);
        mm::PlayerPrefs::Open(_Folder + "/prefs.db");
    }
    ~TempStore() {
        mm::PlayerPrefs::Close();
        mm::Log::SetConsoleEnabled(true);
        std::filesystem::remove_all(_Folder);
    }

private:
    std::string _Folder;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("ItemMoving-" + std::to_string(i / 8) + "-" + std::to_string(i % 8));
    return keys;
}

void BM_CommitFrame(benchmark::State& state) {
    TempStore store;
    const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : keys) mm::PlayerPrefs::SetInt(key, frame);
        mm::PlayerPrefs::CommitFrame();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_CommitFrame)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_PauseWithBackup(benchmark::State& state) {
    TempStore store;
    const std::vector<std::string> keys = Keys(200);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : keys) mm::PlayerPrefs::SetInt(key, frame);
        mm::Application::SetPaused(true);
        mm::Application::SetPaused(false);
    }
}
BENCHMARK(BM_PauseWithBackup)->Unit(benchmark::kMillisecond);

}  // namespace

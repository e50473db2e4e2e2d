// How long the exact solver takes to prove the committed parking levels: all of them, and the
// largest one alone (the design asks for all levels in seconds, not minutes).

#include "src/parkingdata/LevelDatabase.h"
#include "src/parkingdata/ParkingSolver.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

const mm::Orvane::LevelDatabase& CommittedLevels() {
    static const std::unique_ptr<mm::Orvane::LevelDatabase> database = [] {
        std::string error;
        auto loaded = mm::Orvane::LevelDatabase::LoadFile(MM_SOURCE_DIR "/assets/parking/levels.json", error);
        if (!loaded) throw std::runtime_error(error);
        return loaded;
    }();
    return *database;
}

void BM_SolveAllLevels(benchmark::State& state) {
    const auto& database = CommittedLevels();
    for (auto _ : state) {
        int swipes = 0;
        for (int i = 0; i < database.LevelsCount(); ++i)
            swipes += mm::SolveParkingLevel(*database.GetLevel(i)).minimumSwipes;
        benchmark::DoNotOptimize(swipes);
    }
}
BENCHMARK(BM_SolveAllLevels)->Unit(benchmark::kMillisecond);

void BM_SolveLastLevel(benchmark::State& state) {
    const auto& database = CommittedLevels();
    const auto& level = *database.GetLevel(database.LevelsCount() - 1);
    for (auto _ : state) benchmark::DoNotOptimize(mm::SolveParkingLevel(level).statesVisited);
}
BENCHMARK(BM_SolveLastLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

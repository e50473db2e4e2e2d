// How long the exact solver takes to prove the committed parking levels: all of them, and the
// largest one alone (the design asks for all levels in seconds, not minutes); and the in-game
// hint on the hardest position to search of the largest and of the hardest level (at most 50 ms),
// with its memory.

#include "src/parkingdata/LevelDatabase.h"
#include "src/parkingdata/ParkingSolver.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// The level that is first by `key` (the most cars, or the most repositioning swipes), the larger
// field breaking ties.
template <class Key>
const mm::Orvane::Level& FirstLevelBy(Key key) {
    const auto& database = CommittedLevels();
    const mm::Orvane::Level* first = database.GetLevel(0);
    for (int i = 1; i < database.LevelsCount(); ++i) {
        const mm::Orvane::Level* level = database.GetLevel(i);
        const auto rank = [&](const mm::Orvane::Level* l) {
            return std::pair(key(*l), l->size.x * l->size.y);
        };
        if (rank(level) > rank(first)) first = level;
    }
    return *first;
}

// Of positions a player reaches by random swipes, the one whose search visits the most states:
// dead ends (searched to their last reachable position) and positions far from the end.
mm::ParkingPosition WorstHintPosition(const mm::ParkingSolver& solver, const mm::Orvane::Level& level) {
    using mm::Orvane::FieldDirection;
    std::mt19937 random(7);
    mm::ParkingPosition worst = solver.StartPosition();
    int64_t worstStates = solver.Solve(worst).statesVisited;
    for (int walk = 0; walk < 300; ++walk) {
        mm::ParkingPosition position = solver.StartPosition();
        for (int step = 0; step < 40; ++step) {
            std::vector<mm::ParkingPosition> next;
            for (int car = 0; car < static_cast<int>(level.movableObjects.size()); ++car)
                for (FieldDirection direction :
                     {FieldDirection::Left, FieldDirection::Up, FieldDirection::Right, FieldDirection::Down})
                    for (bool isGateClosed : {false, true})
                        if (auto moved = solver.Apply(position, {car, direction, isGateClosed}))
                            next.push_back(*moved);
            if (next.empty()) break;
            position = next[std::uniform_int_distribution<size_t>(0, next.size() - 1)(random)];
            const int64_t states = solver.Solve(position).statesVisited;
            if (states > worstStates) {
                worstStates = states;
                worst = position;
            }
        }
    }
    return worst;
}

// The largest level (most cars) and the hardest (most repositioning swipes); the hint is timed on
// the worst position found on either.
void BM_HintOnTheWorstPosition(benchmark::State& state) {
    const mm::Orvane::Level* levels[] = {
        &FirstLevelBy([](const mm::Orvane::Level& l) { return static_cast<int>(l.movableObjects.size()); }),
        &FirstLevelBy([](const mm::Orvane::Level& l) {
            return l.minimumSwipes - static_cast<int>(l.movableObjects.size());
        })};
    const mm::Orvane::Level* worstLevel = levels[0];
    mm::ParkingPosition worst;
    int64_t worstStates = -1;
    for (const mm::Orvane::Level* level : levels) {
        const mm::ParkingSolver solver(*level);
        const mm::ParkingPosition position = WorstHintPosition(solver, *level);
        const int64_t states = solver.Solve(position).statesVisited;
        if (states > worstStates) {
            worstStates = states;
            worst = position;
            worstLevel = level;
        }
    }
    const auto& level = *worstLevel;
    const mm::ParkingSolver solver(level);
    mm::ParkingSolution solution;
    for (auto _ : state) {
        solution = solver.Solve(worst);
        benchmark::DoNotOptimize(solution.statesVisited);
    }
    state.counters["cars"] = static_cast<double>(level.movableObjects.size());
    state.counters["repositioning"] = static_cast<double>(level.minimumSwipes) - state.counters["cars"];
    state.counters["solved"] = solution.isSolved ? 1 : 0;
    state.counters["states"] = static_cast<double>(solution.statesVisited);
    state.counters["MiB"] = static_cast<double>(solution.bytesUsed) / (1024.0 * 1024.0);
}
BENCHMARK(BM_HintOnTheWorstPosition)->Unit(benchmark::kMillisecond);

}  // namespace

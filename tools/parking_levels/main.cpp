// parking_levels: writes the parking levels (assets/parking/levels.json) — generated, proven
// solvable and given their fewest swipes by the exact solver, measured and put in order of
// difficulty — with the measured curve (curve.csv) and its plot (curve.svg); or puts a file in
// order again, or checks one.

#include "tools/parking_levels/CurvePlot.h"
#include "tools/parking_levels/LevelFileWriter.h"
#include "tools/parking_levels/LevelGenerator.h"

#include "engine/storage/FileSerializer.h"
#include "src/parkingdata/ParkingSolver.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

using namespace mm;

// Solves each level of the file afresh with the solver's default state limit and compares the
// fewest swipes with the stored number. It goes on after a mismatch, so one run reports every
// level; the exit code is 1 if one or more failed or the file didn't load.
int CheckFile(const std::string& path) {
    std::string error;
    const auto database = Orvane::LevelDatabase::LoadFile(path, error);
    if (!database) {
        fmt::print(stderr, "{}\n", error);
        return 1;
    }
    int failures = 0;
    for (int i = 0; i < database->LevelsCount(); ++i) {
        const Orvane::Level& level = *database->GetLevel(i);
        const ParkingSolution solution = SolveParkingLevel(level);
        // A search cut by the state limit is a failure too, but is printed as not proven instead
        // of wrong, because it says nothing about the stored number.
        const bool isRight = solution.isSolved && solution.minimumSwipes == level.minimumSwipes;
        if (!isRight) ++failures;
        fmt::print("level {:3}: {}x{} {:2} cars, minimum {:2} (file says {:2}) {}\n", i + 1, level.size.x,
                   level.size.y, level.movableObjects.size(), solution.minimumSwipes, level.minimumSwipes,
                   isRight ? "ok" : (solution.isCut ? "NOT PROVEN (state limit)" : "WRONG"));
    }
    return failures == 0 ? 0 : 1;
}

// Reports a failed write on stderr and returns false, so the caller only has to choose the exit
// code.
bool Write(const std::string& path, const std::string& text) {
    const auto written = FileSerializer::WriteText(path, text);
    if (!written) fmt::print(stderr, "{}\n", written.ErrorText());
    return static_cast<bool>(written);
}

// Puts the levels (null ones left out) in order of measured difficulty, not of generation, into
// `database` and writes it to `output` with curve.csv and curve.svg beside it.
int WriteInPlayOrder(Orvane::LevelDatabase& database, std::vector<std::unique_ptr<Orvane::Level>> levels,
                     const std::vector<LevelMeasure>& measures, const std::string& output) {
    std::vector<size_t> order;
    // Sorts indices instead of the levels, because levels and measures are parallel vectors: one
    // index keeps each level with its own measure. With level 1 of 0 to 3 null, the order starts
    // as 0, 2, 3.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i]) order.push_back(i);
    // Stable, so levels of equal difficulty keep the order they came in and the same input gives
    // the same file.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return measures[a].Difficulty() < measures[b].Difficulty(); });
    std::vector<LevelMeasure> curve;
    for (size_t i : order) {
        database.levels.push_back(std::move(levels[i]));
        curve.push_back(measures[i]);
    }
    // Empty when `output` is a bare file name; the curve files then go to the working directory,
    // as the level file does.
    const std::filesystem::path folder = std::filesystem::path(output).parent_path();
    // The writes run in this order and stop at the first failure, so a failed curve.csv leaves the
    // new level file in place but no new curve.svg.
    if (!Write(output, WriteLevelFile(database)) ||
        !Write((folder / "curve.csv").string(), CurveTable(curve)) ||
        !Write((folder / "curve.svg").string(), CurvePlot(curve)))
        return 1;
    fmt::print("{}", CurveBands(curve, 20));
    fmt::print("wrote {} with curve.csv and curve.svg\n", output);
    return 0;
}

// Measures the levels of a file again and writes them in play order: a change of the order
// needs no new levels.
int ReorderFile(const std::string& path, const std::string& output, int64_t maxPositions) {
    std::string error;
    const auto database = Orvane::LevelDatabase::LoadFile(path, error);
    if (!database) {
        fmt::print(stderr, "{}\n", error);
        return 1;
    }
    // The levels are taken out while the database keeps its element types. The clear makes sure
    // the list is empty, since WriteInPlayOrder appends to it and would otherwise mix old entries
    // with the sorted ones.
    std::vector<std::unique_ptr<Orvane::Level>> levels = std::move(database->levels);
    database->levels.clear();
    std::vector<LevelMeasure> measures;
    for (const auto& level : levels) measures.push_back(MeasureLevel(*level, maxPositions));
    return WriteInPlayOrder(*database, std::move(levels), measures, output);
}

}  // namespace

// Runs in one of four ways: --check comes before --reorder, and only without both are levels
// generated, either the single one of --try or the full set.
int main(int argc, char** argv) {
    CLI::App app{
        "Generates the parking levels, proves each solvable with an exact solver, measures them, puts them "
        "in order of difficulty and writes the level file with its curve and plot; or checks a level file."};
    std::string output = std::string(MM_SOURCE_DIR) + "/assets/parking/levels.json";
    std::string check;
    int levelCount = 210;
    unsigned seed = 2026;
    int threads = 4;
    GeneratorOptions options;
    app.add_option("-o,--output", output,
                   "where to write the level file (curve.csv and curve.svg go beside it)")
        ->capture_default_str();
    app.add_option("-n,--levels", levelCount, "number of levels")
        ->check(CLI::Range(2, 400))
        ->capture_default_str();
    app.add_option("-s,--seed", seed, "seed of the random layouts")->capture_default_str();
    app.add_option("-j,--threads", threads, "levels generated side by side")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    app.add_option("--layouts", options.layouts, "random layouts tried per level before the climb")
        ->capture_default_str();
    app.add_option("--climb-steps", options.climbSteps, "small changes tried at most per level")
        ->capture_default_str();
    app.add_option("--max-positions", options.maxPositions,
                   "largest whole state space a level may have (bounds the hint's search)")
        ->capture_default_str();
    // A negative value means that no single recipe was asked for.
    int tryRecipe = -1;
    app.add_option("--try", tryRecipe, "only generate and print the level of this recipe (0-based)");
    app.add_option("--check", check, "re-solve the levels of this file instead of writing one")
        ->check(CLI::ExistingFile);
    std::string reorder;
    app.add_option("--reorder", reorder,
                   "measure the levels of this file again and write them in order of difficulty to --output")
        ->check(CLI::ExistingFile);
    // Returns from main itself after --help or a bad option, so the code below sees only parsed
    // and checked values.
    CLI11_PARSE(app, argc, argv);

    if (!check.empty()) return CheckFile(check);
    if (!reorder.empty()) return ReorderFile(reorder, output, options.maxPositions);

    auto database = MakeElementTypeDatabase();
    auto recipes = DefaultLevelRecipes(levelCount);
    // Both vectors get their full size before the threads start. Each thread then writes only the
    // elements of the indices it drew, and nothing is reallocated under the others.
    std::vector<std::unique_ptr<Orvane::Level>> levels(recipes.size());
    std::vector<LevelMeasure> measures(recipes.size());
    // Shared by all threads as the next recipe to take; with --try it starts at that recipe.
    std::atomic<size_t> nextLevel{tryRecipe >= 0 ? static_cast<size_t>(tryRecipe) : 0};
    std::mutex printing;
    auto work = [&] {
        // The atomic increment hands each index to one thread only. Threads draw a new index when
        // they finish one, so slow recipes don't hold up the rest.
        for (size_t i = nextLevel++; i < recipes.size(); i = nextLevel++) {
            // Each level its own draws; a recipe that found no layout tries fresh ones.
            for (unsigned round = 0; round < 2 && !levels[i]; ++round) {
                // The seed depends on the recipe and the round, not on the thread, so the number
                // of threads doesn't change the draws. With seed 2026, recipe 3 in round 1 gets
                // 2026 + 23757 + 104729 = 130512. Larger sums wrap round, as unsigned numbers do.
                std::mt19937 random(seed + static_cast<unsigned>(i) * 7919u + round * 104729u);
                levels[i] = GenerateLevel(recipes[i], *database, random, options);
            }
            // Held to the end of the pass, so the report lines of different threads don't mix.
            const std::lock_guard lock(printing);
            if (!levels[i]) {  // the curve goes on without it
                fmt::print(stderr, "recipe {}: no solvable layout found for {}x{} with {} cars\n", i,
                           recipes[i].size.x, recipes[i].size.y, recipes[i].cars);
                continue;
            }
            // Stored under the recipe's index, the same as the level, which the later sorting
            // relies on.
            measures[i] = MeasureLevel(*levels[i], options.maxPositions);
            fmt::print(
                "recipe {:3}: {}x{} {:2} cars, {:2} swipes, {:2} repositioning, depth {:2}, {:6} positions, "
                "{:4.1f}% dead ends\n",
                i, levels[i]->size.x, levels[i]->size.y, measures[i].cars, measures[i].minimumSwipes,
                measures[i].repositioningSwipes, measures[i].dependencyDepth, measures[i].positions,
                100 * measures[i].deadEndShare);
            // Shows progress at once even when the output goes to a pipe or file, where it would
            // otherwise sit in a buffer.
            std::fflush(stdout);
        }
    };
    if (tryRecipe >= 0) {
        // Cutting the list just after the wanted recipe makes the loop end after one pass: --try 5
        // leaves 6 recipes and starts at 5. The min keeps a larger number from growing the list
        // with default recipes. This way writes no file.
        recipes.resize(std::min(recipes.size(), static_cast<size_t>(tryRecipe) + 1));
        work();
        return 0;
    }
    std::vector<std::thread> pool;
    // Each thread gets a copy of the lambda, but it captures by reference, so all work on the same
    // counter, lock and vectors.
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    // All threads must have ended before the levels are moved out below and before the locals they
    // refer to go away.
    for (std::thread& thread : pool) thread.join();

    return WriteInPlayOrder(*database, std::move(levels), measures, output);
}

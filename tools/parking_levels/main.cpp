// parking_levels: writes the parking levels (assets/parking/levels.json) — generated, proven
// solvable and given their minimum swipe counts by the exact solver — or checks an existing file.

#include "tools/parking_levels/LevelFileWriter.h"
#include "tools/parking_levels/LevelGenerator.h"
#include "tools/parking_levels/ParkingSolver.h"

#include "engine/storage/FileSerializer.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

using namespace mm;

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
        const bool isRight = solution.isSolved && solution.minimumSwipes == level.minimumSwipes;
        if (!isRight) ++failures;
        fmt::print("level {:2}: {}x{} {:2} cars, minimum {:2} (file says {:2}) {}\n", i, level.size.x,
                   level.size.y, level.movableObjects.size(), solution.minimumSwipes, level.minimumSwipes,
                   isRight ? "ok" : (solution.isCut ? "NOT PROVEN (state limit)" : "WRONG"));
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Generates the parking levels, proves each solvable with an exact solver and writes the level "
        "file; or checks an existing level file."};
    std::string output = std::string(MM_SOURCE_DIR) + "/assets/parking/levels.json";
    std::string check;
    int levelCount = 40;
    unsigned seed = 2026;
    GeneratorOptions options;
    app.add_option("-o,--output", output, "where to write the level file")->capture_default_str();
    app.add_option("-n,--levels", levelCount, "number of levels")
        ->check(CLI::Range(2, 200))
        ->capture_default_str();
    app.add_option("-s,--seed", seed, "seed of the random layouts")->capture_default_str();
    app.add_option("-c,--candidates", options.candidates, "solvable layouts compared per level")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--check", check, "re-solve the levels of this file instead of writing one")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    if (!check.empty()) return CheckFile(check);

    auto database = MakeElementTypeDatabase();
    std::mt19937 random(seed);
    const auto recipes = DefaultLevelRecipes(levelCount);
    for (size_t i = 0; i < recipes.size(); ++i) {
        auto level = GenerateLevel(recipes[i], *database, random, options);
        if (!level) {
            fmt::print(stderr, "level {}: no solvable layout found for {}x{} with {} cars\n", i,
                       recipes[i].size.x, recipes[i].size.y, recipes[i].cars);
            return 1;
        }
        fmt::print("level {:2}: {}x{} {:2} cars {} obstacles, minimum {:2} swipes, {} rounds\n", i,
                   level->size.x, level->size.y, level->movableObjects.size(), level->obstacles.size(),
                   level->minimumSwipes, CountClearingRounds(*level));
        std::fflush(stdout);
        database->levels.push_back(std::move(level));
    }
    const auto written = FileSerializer::WriteText(output, WriteLevelFile(*database));
    if (!written) {
        fmt::print(stderr, "{}\n", written.ErrorText());
        return 1;
    }
    fmt::print("wrote {}\n", output);
    return 0;
}

// balance_report: prints the balance curve of the data tables (car levels and player levels, with
// the pace of an idealised always-on player) as Markdown, for assets/data/README.md.

#include "src/data/GameData.h"
#include "tools/balance_report/BalanceSimulation.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>

namespace {

using namespace mm;

// Shortens a plain amount to three significant digits and a unit name. Each unit is a step of 1000
// and the names start at thousands with index 0, hence the unit - 1: 2,500,000 has a log10 of
// about 6.4, which gives unit 2 and prints as 2.5 with the name at index 1. Amounts under 1000
// return early, so zero does not reach the logarithm.
std::string Amount(double plain, const Unit& units) {
    if (plain < 1000) return fmt::format("{:.3g}", plain);
    const int unit = static_cast<int>(std::floor(std::log10(plain) / 3));
    return fmt::format("{:.3g} {}", plain / std::pow(1000.0, unit), units.GetExtensionWithIndex(unit - 1));
}

// A level missing from the map prints as a dash. Each unit is kept until the next one would read
// at least 2: 119 s stays in seconds, 5400 s prints as 90.0 min and 100000 s as 27.8 h.
std::string Duration(const std::map<int, double>& reached, int level) {
    const auto it = reached.find(level);
    if (it == reached.end()) return "–";
    const double s = it->second;
    if (s < 120) return fmt::format("{:.0f} s", s);
    if (s < 2 * 3600) return fmt::format("{:.1f} min", s / 60);
    if (s < 2 * 86400) return fmt::format("{:.1f} h", s / 3600);
    return fmt::format("{:.1f} d", s / 86400);
}

bool IsShown(int level, bool isAll) {
    return isAll || level <= 10 || level % 5 == 0;
}

void PrintCars(const GameData& data, const BalanceSimulationResult& pace, bool isAll) {
    fmt::print("| Car | Name | Lap (s) | Coins/s | Price | Price factor | Payback (s) | Exp | Reached |\n");
    fmt::print("|---:|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const ItemNodeData& car : data.ItemNodes._ItemNodeDatas) {
        if (!IsShown(car.Level, isAll)) continue;
        // Price and profit carry separate units, so both become plain numbers before the payback
        // divides them: a price of 1.5 in unit 2 over a profit of 3 in unit 1 is 1,500,000 / 3000,
        // or 500 s.
        const double profit = BalanceSimulation::Plain(car.ProfitPerSec, car.ProfitPerSecUnit);
        const double price = BalanceSimulation::Plain(car.Prices, car.PricesUnit);
        fmt::print("| {} | {} | {:.2f} | {} | {} | {:.2f} | {:.0f} | {} | {} |\n", car.Level, car.Name,
                   car.PerCircleTime, Amount(profit, data.Units), Amount(price, data.Units),
                   car.PricesCoefficient, price / profit, car.Exp, Duration(pace.CarLevelReached, car.Level));
    }
}

void PrintPlayerLevels(const GameData& data, const BalanceSimulationResult& pace, bool isAll) {
    fmt::print("| Player level | Exp to next | Board cells | Track places | Reached |\n");
    fmt::print("|---:|---:|---:|---:|---:|\n");
    for (const LevelProperty& level : data.Levels._LevelProperties) {
        if (!IsShown(level.Level, isAll)) continue;
        fmt::print("| {} | {} | {} | {} | {} |\n", level.Level, level.LevelUpExp, level.MaxItem,
                   level.MaxItemInPlay, Duration(pace.PlayerLevelReached, level.Level));
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Prints the balance curve of the game's data tables as Markdown tables."};
    std::string folder = MM_SOURCE_DIR "/assets/data";
    bool isAll = false;
    // MaxSeconds has no option, so the simulated play stays capped at its default of 120 days.
    BalanceSimulationSettings settings;
    app.add_option("--data", folder, "Folder holding the data tables")->capture_default_str();
    app.add_flag("--all", isAll, "Print every level (default: 1-10, then every fifth)");
    app.add_option("--box-seconds", settings.BoxIntervalSeconds,
                   "Seconds between tap-box boxes of the simulated player")
        ->capture_default_str();
    app.add_option("--seed", settings.Seed, "Seed of the simulated player's draws")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const GameDataResult loaded = GameData::Load(folder);
    if (!loaded.IsOk()) {
        // Errors go to stderr, which keeps them out of Markdown redirected from stdout.
        std::fprintf(stderr, "%s\n", loaded.Error.c_str());
        return 1;
    }
    const BalanceSimulationResult pace = BalanceSimulation::Run(*loaded.Data, settings);
    fmt::print("First merge after {:.0f} s.\n\n", pace.FirstMergeSeconds);
    PrintCars(*loaded.Data, pace, isAll);
    // Without a blank line Markdown would read the second table as more rows of the first.
    fmt::print("\n");
    PrintPlayerLevels(*loaded.Data, pace, isAll);
    return 0;
}

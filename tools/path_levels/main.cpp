// path_levels: writes the path-drawing levels and proves each one playable.

#include "tools/path_levels/DifficultyReport.h"
#include "tools/path_levels/LevelGenerator.h"
#include "tools/path_levels/LevelValidator.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// One line per field, car and route, so a diff shows which car or route changed.
std::string FormatLevel(const nlohmann::json& level) {
    // Each element is dumped compactly on a line of its own, with a comma after all but the last;
    // an empty list becomes just the two brackets on separate lines.
    auto lines = [](const nlohmann::json& list) {
        std::string text = "[\n";
        for (size_t i = 0; i < list.size(); ++i)
            text += "    " + list[i].dump() + (i + 1 < list.size() ? ",\n" : "\n");
        return text + "  ]";
    };
    // Doubled braces are how fmt writes a literal brace. Only the fields named here reach the
    // file, so a field added to the JSON must be added to this text as well.
    return fmt::format(
        "{{\n  \"number\": {},\n  \"columns\": {},\n  \"rows\": {},\n  \"cars\": {},\n"
        "  \"obstacles\": {},\n  \"coins\": {},\n  \"routes\": {}\n}}\n",
        level["number"].dump(), level["columns"].dump(), level["rows"].dump(), lines(level["cars"]),
        level["obstacles"].dump(), level["coins"].dump(), lines(level["routes"]));
}

// Levels are written one at a time, and the first failure ends the run with status 1; files
// written before it stay in the folder.
int Generate(const std::string& folder, int first, int last) {
    std::filesystem::create_directories(folder);
    for (int number = first; number <= last; ++number) {
        std::optional<mm::PathLevelData> level = mm::GenerateLevel(number);
        if (!level) {
            std::cerr << fmt::format("level {}: no playable layout found\n", number);
            return 1;
        }
        std::string path = folder + "/" + mm::PathLevelFileName(number);
        // Binary mode keeps "\n" as it is on Windows, so the files have the same bytes on each
        // platform.
        std::ofstream out(path, std::ios::binary);
        out << FormatLevel(mm::ToJson(*level));
        // A failed open leaves the stream in a failed state too, so this test also catches a path
        // that could not be opened.
        if (!out) {
            std::cerr << fmt::format("{}: cannot be written\n", path);
            return 1;
        }
    }
    std::cout << fmt::format("wrote levels {}..{} to {}\n", first, last, folder);
    return 0;
}

// The result is 1 however many faults there are: the count itself as exit status would wrap to 0
// at 256 on POSIX systems.
int Validate(const std::string& folder, int count) {
    int faults = 0;
    for (const std::string& fault : mm::ValidateLevelFolder(folder, count)) {
        std::cerr << fault << "\n";
        ++faults;
    }
    if (faults == 0) std::cout << fmt::format("{} levels in {}: all playable\n", count, folder);
    return faults == 0 ? 0 : 1;
}

// Rates every level and prints the curve; `svg` (when given) receives the chart.
int Report(const std::string& folder, int count, const std::string& svg) {
    // Level n sits at index n - 1. Stopping at an unreadable file keeps it so; skipping one would
    // shift the later levels to lower places.
    std::vector<mm::PathDifficulty> byLevel;
    for (int number = 1; number <= count; ++number) {
        mm::PathLevelLoad load = mm::LoadPathLevel(folder + "/" + mm::PathLevelFileName(number));
        if (!load.level) {
            std::cerr << load.error << "\n";
            return 1;
        }
        mm::DifficultyRating rating = mm::RateDifficulty(*load.level);
        std::cout << fmt::format("level {:3}: {} cars, {}{}\n", number, load.level->cars.size(),
                                 mm::DifficultyName(rating.difficulty),
                                 rating.isComplete ? "" : " (not every choice tried)");
        byLevel.push_back(rating.difficulty);
    }
    std::vector<mm::DifficultyBand> bands = mm::MeasureBands(byLevel);
    // The table is printed before the chart is attempted, so it is there even when the SVG cannot
    // be written.
    std::cout << "\n" << mm::BandTable(bands);
    if (svg.empty()) return 0;
    std::ofstream out(svg, std::ios::binary);
    out << mm::BandChartSvg(bands);
    if (!out) {
        std::cerr << fmt::format("{}: cannot be written\n", svg);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Generates the path-drawing levels (one JSON file each) and validates them: every car has a "
        "route to its parking place, and all cars driving at once at the same speed never touch."};
    // Exactly one subcommand must be given, which is what lets the end of main treat "neither
    // generate nor report" as validate.
    app.require_subcommand(1);
    // All three subcommands share this variable: --out and --dir are two names for the same folder
    // with the same default.
    std::string folder = "assets/pathlevels";
    int first = 1, last = 101;

    CLI::App* generate = app.add_subcommand("generate", "write levels FIRST..LAST");
    generate->add_option("--out", folder, "folder for the level files")->capture_default_str();
    // The default shown in the help is read from the variable at this point, so it must be set
    // before the option is declared.
    generate->add_option("--first", first, "first level number")
        ->capture_default_str()
        ->check(CLI::Range(1, 9999));
    generate->add_option("--last", last, "last level number")
        ->capture_default_str()
        ->check(CLI::Range(1, 9999));

    // Shared by validate and report; since only one of them runs, their --count options do not
    // disturb each other.
    int count = 101;
    CLI::App* validate = app.add_subcommand("validate", "check levels 1..COUNT in a folder");
    validate->add_option("--dir", folder, "folder of the level files")->capture_default_str();
    validate->add_option("--count", count, "number of levels expected")
        ->capture_default_str()
        ->check(CLI::Range(1, 9999));

    std::string svg;
    CLI::App* report =
        app.add_subcommand("report", "rate levels 1..COUNT: the difficulty curve per band of ten");
    report->add_option("--dir", folder, "folder of the level files")->capture_default_str();
    report->add_option("--count", count, "number of levels")
        ->capture_default_str()
        ->check(CLI::Range(1, 9999));
    report->add_option("--svg", svg, "also draw the curve into this SVG file");

    // This macro returns from main by itself on a parse error or after printing help, so the lines
    // below see only a complete command line.
    CLI11_PARSE(app, argc, argv);
    if (generate->parsed()) return Generate(folder, first, last);
    if (report->parsed()) return Report(folder, count, svg);
    return Validate(folder, count);
}

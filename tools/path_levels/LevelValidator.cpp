/*
 * Checks recorded levels by putting their routes through two tests in turn, first the cell-by-cell
 * shape and then the driven footprints, and reports faults as text. The folder check loads files 1
 * to count in order and carries on after a fault, so one run lists one fault for each bad level.
 */
#include "tools/path_levels/LevelValidator.h"

#include "tools/path_levels/DrivenFootprint.h"
#include "tools/path_levels/RoutePlan.h"

#include <fmt/format.h>

namespace mm {

std::string ValidateLevel(const PathLevelData& level, const std::string& source) {
    if (level.routes.empty()) return fmt::format("{}: records no routes", source);
    if (std::string fault = CheckRouteShapes(level, level.routes); !fault.empty())
        return fmt::format("{}: recorded {}", source, fault);
    if (std::string fault = CheckDrivenFootprints(level, level.routes); !fault.empty())
        return fmt::format("{}: driving the recorded routes, {}", source, fault);
    return {};
}

std::vector<std::string> ValidateLevelFolder(const std::string& folder, int count) {
    std::vector<std::string> faults;
    for (int number = 1; number <= count; ++number) {
        std::string path = folder + "/" + PathLevelFileName(number);
        PathLevelLoad load = LoadPathLevel(path);
        if (!load.level) {
            faults.push_back(load.error);
            continue;
        }
        // The number stored inside must agree with the file name; on a mismatch the routes are not
        // checked.
        if (load.level->number != number) {
            faults.push_back(fmt::format("{}: holds level {}", path, load.level->number));
            continue;
        }
        if (std::string fault = ValidateLevel(*load.level, path); !fault.empty()) faults.push_back(fault);
    }
    return faults;
}

}  // namespace mm

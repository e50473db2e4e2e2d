/*
 * Builds the JSON text of a whole level database: textures, car types, obstacle types, then the
 * levels with their placements and solutions. The JSON library writes the small objects, each on a
 * single line, while the outer braces, keys, indents and commas are put together by hand.
 * Placements name their type instead of repeating its details. The text is returned as a string,
 * and the database is only read.
 */
#include "tools/parking_levels/LevelFileWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace mm {

namespace {

using nlohmann::ordered_json;

// Indexed by the numeric value of a swipe's direction, so the names must stay in the order of that
// enum.
constexpr std::array<const char*, 4> kDirectionNames = {"Left", "Up", "Right", "Down"};

template <class Type>
ordered_json ElementTypeRow(const Type& type) {
    // ordered_json keeps keys in the order they are assigned, so the order of these lines is the
    // order in the file.
    ordered_json row;
    row["name"] = type.name;
    row["shopIndex"] = type.shopIndex;
    row["width"] = type.fieldElement.size.x;
    row["length"] = type.fieldElement.size.y;
    row["texture"] = type.fieldElement.texture;
    row["horizontalOffset"] = type.fieldElement.horizontalOffset;
    row["verticalOffset"] = type.fieldElement.verticalOffset;
    return row;
}

template <class Record>
ordered_json PlacementRow(const Record& record) {
    ordered_json row;
    row["type"] = record.element->name;
    row["x"] = record.position.x;
    row["y"] = record.position.y;
    row["angle"] = record.angle;
    return row;
}

// Writes a list as a JSON array with one row per line. The indent is that of the line holding the
// key: rows go two spaces deeper and the closing bracket returns to it. The opening bracket
// follows the key, so it gets none. JSON allows no comma after the last row.
template <class List, class MakeRow>
std::string Lines(const List& list, MakeRow makeRow, std::string_view indent) {
    if (list.empty()) return "[]";
    std::string text = "[\n";
    for (size_t i = 0; i < list.size(); ++i) {
        text += fmt::format("{}  {}{}\n", indent, makeRow(list[i]).dump(), i + 1 < list.size() ? "," : "");
    }
    return text + std::string(indent) + "]";
}

}  // namespace

std::string WriteLevelFile(const Orvane::LevelDatabase& database) {
    ordered_json textures;
    textures["placeholder"] = database.placeholderTexture;
    textures["green"] = database.greenTexture;
    textures["red"] = database.redTexture;
    textures["itemBackground"] = database.itemBackgroundTexture;

    // Lone braces are appended as plain strings, since fmt would take them for placeholders.
    std::string text = "{\n";
    text += fmt::format("  \"textures\": {},\n", textures.dump());
    text += fmt::format(
        "  \"movableObjects\": {},\n",
        Lines(
            database.movableObjects, [](const auto& type) { return ElementTypeRow(*type); }, "  "));
    text += fmt::format("  \"obstacles\": {},\n", Lines(
                                                      database.obstacles,
                                                      [](const auto& type) {
                                                          // Obstacles share the common row and add one key at
                                                          // its end.
                                                          ordered_json row = ElementTypeRow(*type);
                                                          row["motion"] = type->isMoving ? "Moving" : "Fixed";
                                                          return row;
                                                      },
                                                      "  "));
    text += "  \"levels\": [\n";
    for (size_t i = 0; i < database.levels.size(); ++i) {
        const Orvane::Level& level = *database.levels[i];
        text += "    {\n";
        text += fmt::format("      \"width\": {}, \"height\": {}, \"minimumSwipes\": {},\n", level.size.x,
                            level.size.y, level.minimumSwipes);
        text += fmt::format("      \"obstacles\": {},\n",
                            Lines(
                                level.obstacles, [](const auto& r) { return PlacementRow(r); }, "      "));
        text +=
            fmt::format("      \"movableObjects\": {},\n",
                        Lines(
                            level.movableObjects, [](const auto& r) { return PlacementRow(r); }, "      "));
        std::string solution;
        for (size_t k = 0; k < level.solution.size(); ++k) {
            ordered_json swipe;
            // The solver numbers cars by their place in movableObjects, so a solution holds only
            // while the cars are written in list order, as above.
            swipe["car"] = level.solution[k].carId;
            swipe["direction"] = kDirectionNames[static_cast<size_t>(level.solution[k].direction)];
            // The key is left out for other swipes, which keeps them short:
            // {"car":0,"direction":"Left"}.
            if (level.solution[k].isGateClosed) swipe["gate"] = "Closed";  // wait for the gate to close first
            solution += (k == 0 ? "" : ", ") + swipe.dump();
        }
        text += fmt::format("      \"solution\": [{}]\n", solution);
        text += i + 1 < database.levels.size() ? "    },\n" : "    }\n";
    }
    text += "  ]\n}\n";
    return text;
}

}  // namespace mm

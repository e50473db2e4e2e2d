/*
 * Checks and converts the fields of one JSON object, throwing a DataError at the first problem.
 * Each getter goes through Field, which records the name as read; Finish then compares the
 * object's keys with that record, so it must run after the last getter. Rows and Object make a
 * child reader with a longer path for nested data and finish it themselves, while the outermost
 * reader is finished by its owner.
 */
#include "src/data/DataReader.h"

#include <fmt/format.h>

#include <cmath>

namespace mm {

// Keeps a reference to the node, not a copy, so the parsed JSON must outlive the reader.
DataReader::DataReader(const nlohmann::json& node, std::string file, std::string path)
    : _Node(node), _File(std::move(file)), _Path(std::move(path)) {
    if (!_Node.is_object()) FailRow("must be an object");
}

// With file "a.json", path "Rows[2]" and field "Price" the result is "a.json: Rows[2].Price"; an
// empty path or field drops its part along with the dot.
std::string DataReader::Where(std::string_view field) const {
    if (_Path.empty()) return fmt::format("{}: {}", _File, field);
    if (field.empty()) return fmt::format("{}: {}", _File, _Path);
    return fmt::format("{}: {}.{}", _File, _Path, field);
}

void DataReader::Fail(std::string_view field, std::string_view message) const {
    throw DataError{fmt::format("{}: {}", Where(field), message)};
}

void DataReader::FailRow(std::string_view message) const {
    // Where would leave an empty place between two colons for the file's top object, so the path
    // is skipped here.
    if (_Path.empty()) throw DataError{fmt::format("{}: {}", _File, message)};
    throw DataError{fmt::format("{}: {}", Where({}), message)};
}

std::string DataReader::Join(const std::string_view* names, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) text += ", ";
        text += names[i];
    }
    return text;
}

// A field counts as read only once a getter asks for it. Has does not record it, so an optional
// field that is present but never fetched is still rejected by Finish.
const nlohmann::json& DataReader::Field(std::string_view field) {
    const auto it = _Node.find(field);
    if (it == _Node.end()) Fail(field, "missing");
    _ReadFields.emplace(field);
    return *it;
}

int DataReader::Int(std::string_view field, int min, int max) {
    const nlohmann::json& value = Field(field);
    // A number written as 3.0 is stored as floating point and fails here, even though its value is
    // whole.
    if (!value.is_number_integer()) Fail(field, fmt::format("must be a whole number, got {}", value.dump()));
    const double number = value.get<double>();  // also holds values beyond int without wrapping
    if (number < min || number > max) {
        if (min == max) Fail(field, fmt::format("must be {}, got {}", min, number));
        if (max == INT_MAX) Fail(field, fmt::format("must be at least {}, got {}", min, number));
        Fail(field, fmt::format("must be between {} and {}, got {}", min, max, number));
    }
    return static_cast<int>(number);
}

float DataReader::Float(std::string_view field, float min, float max, bool isMinExclusive) {
    const nlohmann::json& value = Field(field);
    if (!value.is_number()) Fail(field, fmt::format("must be a number, got {}", value.dump()));
    const double number = value.get<double>();
    const bool isBelow = isMinExclusive ? number <= min : number < min;
    // NaN compares false with both bounds, so it needs the separate finiteness test.
    if (!std::isfinite(number) || isBelow || number > max) {
        const char* lower = isMinExclusive ? "above" : "at least";
        if (std::isinf(max)) Fail(field, fmt::format("must be {} {}, got {}", lower, min, number));
        Fail(field, fmt::format("must be {} {} and at most {}, got {}", lower, min, max, number));
    }
    return static_cast<float>(number);
}

std::string DataReader::String(std::string_view field) {
    const nlohmann::json& value = Field(field);
    if (!value.is_string()) Fail(field, fmt::format("must be a text, got {}", value.dump()));
    auto text = value.get<std::string>();
    if (text.empty()) Fail(field, "must not be empty");
    return text;
}

std::array<float, 4> DataReader::Rgba(std::string_view field) {
    const nlohmann::json& value = Field(field);
    std::array<float, 4> rgba{};
    if (!value.is_array() || value.size() != rgba.size()) {
        Fail(field,
             fmt::format("must be a list of 4 numbers (red, green, blue, alpha), got {}", value.dump()));
    }
    for (size_t i = 0; i < rgba.size(); ++i) {
        if (!value[i].is_number() || value[i].get<double>() < 0 || value[i].get<double>() > 1) {
            Fail(field, fmt::format("colour parts must be numbers from 0 to 1, got {}", value.dump()));
        }
        rgba[i] = value[i].get<float>();
    }
    return rgba;
}

int DataReader::Rows(std::string_view field, const std::function<void(DataReader&, int)>& read) {
    const nlohmann::json& list = Field(field);
    if (!list.is_array()) Fail(field, "must be a list of rows");
    // Nested lists build on the parent's path: field "Items" inside "Rows[2]" gives rows
    // "Rows[2].Items[0]", "Rows[2].Items[1]" and so on.
    const std::string prefix = _Path.empty() ? std::string(field) : fmt::format("{}.{}", _Path, field);
    for (size_t i = 0; i < list.size(); ++i) {
        DataReader row(list[i], _File, fmt::format("{}[{}]", prefix, i));
        read(row, static_cast<int>(i));
        row.Finish();
    }
    return static_cast<int>(list.size());
}

void DataReader::Object(std::string_view field, const std::function<void(DataReader&)>& read) {
    const nlohmann::json& node = Field(field);
    if (!node.is_object()) Fail(field, "must be an object");
    DataReader reader(node, _File, _Path.empty() ? std::string(field) : fmt::format("{}.{}", _Path, field));
    read(reader);
    reader.Finish();
}

void DataReader::Finish() {
    // Looks at this object's own keys only; nested objects are checked by their own readers.
    for (const auto& [key, value] : _Node.items()) {
        if (!_ReadFields.contains(key)) Fail(key, "unknown field");
    }
}

}  // namespace mm

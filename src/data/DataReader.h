#pragma once
// Reads one JSON object of a data file (the file itself or one row) field by field. Any problem
// (missing field, wrong type, value out of range, unknown field) stops the load with a DataError
// naming the file, the row path and the field.

#include <nlohmann/json.hpp>

#include <array>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace mm {

struct DataError {
    std::string Text;
};

class DataReader {
public:
    DataReader(const nlohmann::json& node, std::string file, std::string path);

    int Int(std::string_view field, int min = INT_MIN, int max = INT_MAX);
    // Finite numbers only; `isMinExclusive` turns the lower bound into "above".
    float Float(std::string_view field, float min, float max, bool isMinExclusive = false);
    std::string String(std::string_view field);
    // For fields that may be left out.
    bool Has(std::string_view field) const { return _Node.contains(field); }
    std::array<float, 4> Rgba(std::string_view field);
    template <class Enum, size_t N>
    Enum Enumeration(std::string_view field, const std::array<std::string_view, N>& names) {
        const std::string text = String(field);
        for (size_t i = 0; i < N; ++i) {
            if (names[i] == text) return static_cast<Enum>(i);
        }
        Fail(field, "\"" + text + "\" is not one of " + Join(names.data(), N));
    }

    // Calls `read` for each element of the list `field`, each element an object read by its own
    // reader (unknown fields are rejected once `read` returns). Returns the element count.
    int Rows(std::string_view field, const std::function<void(DataReader&, int)>& read);
    // The object `field`, read by `read`.
    void Object(std::string_view field, const std::function<void(DataReader&)>& read);

    // Rejects every field that was not read.
    void Finish();

    [[noreturn]] void Fail(std::string_view field, std::string_view message) const;
    // A rule broken by the row as a whole.
    [[noreturn]] void FailRow(std::string_view message) const;

private:
    const nlohmann::json& Field(std::string_view field);
    std::string Where(std::string_view field) const;
    static std::string Join(const std::string_view* names, size_t count);

    const nlohmann::json& _Node;
    std::string _File;
    std::string _Path;
    std::set<std::string, std::less<>> _ReadFields;
};

}  // namespace mm

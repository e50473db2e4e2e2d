#pragma once
// TextTable: the texts of one language, read from a flat JSON object of key -> text.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mm {

class TextTable {
public:
    struct Result;

    // `source` names the data in error messages (usually the file path).
    static Result Parse(std::string_view json, std::string_view source);
    static Result Load(const std::filesystem::path& file);

    // Null when the key is absent.
    const std::string* Find(std::string_view key) const;
    size_t Size() const { return _Texts.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> _Texts;
};

struct TextTable::Result {
    TextTable table;
    std::string error;  // empty on success; names the source and, where it applies, the key

    bool IsOk() const { return error.empty(); }
};

}  // namespace mm

/*
 * Reads a language's texts from JSON and looks them up by key. Load reads the whole file and hands
 * it to Parse, which reports a failure through the error string of Result instead of throwing on
 * malformed JSON. Find hands out a pointer into the table, so it must not outlive that table.
 */
#include "engine/i18n/TextTable.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace mm {

TextTable::Result TextTable::Parse(std::string_view json, std::string_view source) {
    Result result;
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json.begin(), json.end());
    } catch (const nlohmann::json::parse_error& e) {
        result.error = fmt::format("{}: malformed JSON at byte {}: {}", source, e.byte, e.what());
        return result;
    }
    if (!root.is_object()) {
        result.error =
            fmt::format("{}: expected an object of key -> text, found {}", source, root.type_name());
        return result;
    }
    for (auto& [key, value] : root.items()) {
        if (!value.is_string()) {
            result.error =
                fmt::format("{}: key \"{}\": expected a text, found {}", source, key, value.type_name());
            // Entries before the bad one are already stored; clearing them keeps a failed Result
            // from carrying half a language.
            result.table._Texts.clear();
            return result;
        }
        result.table._Texts.emplace(key, value.get<std::string>());
    }
    return result;
}

TextTable::Result TextTable::Load(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk, so the byte position in a parse error
    // matches the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Result result;
        result.error = fmt::format("{}: cannot open the file", file.string());
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

const std::string* TextTable::Find(std::string_view key) const {
    auto found = _Texts.find(key);
    return found == _Texts.end() ? nullptr : &found->second;
}

}  // namespace mm

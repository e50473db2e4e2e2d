#pragma once
// Localization: the current interface language and its texts. Each language is one file
// `<directory>/<code>.json`; a switch loads the file and then announces the change, so views
// re-read their texts. A key the language lacks reads as the key itself (warned once per key
// and language).

#include "engine/core/Delegate.h"
#include "engine/i18n/TextTable.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace mm {

class Localization {
public:
    // The process-wide instance the game uses.
    static Localization& Shared();

    Localization();

    // Where the language files are: the one set, else the assets' "i18n" folder.
    void SetDirectory(std::filesystem::path directory) { _Directory = std::move(directory); }
    std::filesystem::path Directory() const;

    // Codes in the order the language picker shows them.
    const std::vector<std::string>& SupportedLanguages() const { return _Supported; }
    void SetSupportedLanguages(std::vector<std::string> codes) { _Supported = std::move(codes); }
    bool IsSupported(std::string_view code) const;

    // Loaded when a switch fails before any language was loaded, so the game never shows keys.
    void SetFallbackLanguage(std::string code) { _Fallback = std::move(code); }

    // Loads the language and fires OnLanguageChanged. On an unsupported code or a bad file the
    // error is logged and the current language stays (or the fallback is loaded when there is
    // none yet); returns whether `code` is now the language.
    bool SetLanguage(std::string_view code);
    // Empty until a language was loaded.
    const std::string& CurrentLanguage() const { return _Current; }
    // The last load error, empty after a successful switch.
    const std::string& LastError() const { return _LastError; }

    std::string Get(std::string_view key) const;
    bool Has(std::string_view key) const { return _Texts.Find(key) != nullptr; }

    // The text of `key` with "{0}", "{1}"... replaced by the arguments. A text with broken
    // placeholders is returned unformatted (and logged) rather than failing the caller.
    template <class... Args>
    std::string Format(std::string_view key, const Args&... args) const {
        return FormatText(Get(key), fmt::make_format_args(args...));
    }

    Event<> OnLanguageChanged;

private:
    bool Load(const std::string& code);
    std::string FormatText(std::string text, fmt::format_args args) const;

    std::filesystem::path _Directory;
    std::vector<std::string> _Supported;
    std::string _Fallback = "en";
    std::string _Current;
    std::string _LastError;
    TextTable _Texts;
    mutable std::unordered_set<std::string> _WarnedKeys;
};

}  // namespace mm

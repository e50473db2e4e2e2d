/*
 * Serves texts from one loaded table, which a successful Load replaces as a whole. Load checks the
 * code and the file before it changes the current texts, so a failed switch leaves them usable.
 */
#include "engine/i18n/Localization.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace mm {

Localization& Localization::Shared() {
    static Localization shared;
    return shared;
}

Localization::Localization() : _Supported{"zh-CHS", "en", "fr", "de", "ru", "ja"} {}

std::filesystem::path Localization::Directory() const {
    return _Directory.empty() ? std::filesystem::path(Application::AssetsPath()) / "i18n" : _Directory;
}

bool Localization::IsSupported(std::string_view code) const {
    return std::find(_Supported.begin(), _Supported.end(), code) != _Supported.end();
}

bool Localization::SetLanguage(std::string_view code) {
    std::string wanted(code);
    if (Load(wanted)) return true;
    // When the wanted language is itself the fallback, loading it again would only repeat the
    // failure.
    if (_Current.empty() && wanted != _Fallback) {
        // Loading the fallback overwrites the error, so it is kept and put back: LastError then
        // tells why the requested language failed.
        std::string error = _LastError;
        Log::Warning("[Localization] Falling back to \"{}\"", _Fallback);
        Load(_Fallback);
        _LastError = std::move(error);
    }
    return false;
}

bool Localization::Load(const std::string& code) {
    if (!IsSupported(code)) {
        _LastError = fmt::format("unsupported language \"{}\"", code);
        Log::Error("[Localization] {}", _LastError);
        return false;
    }
    TextTable::Result loaded = TextTable::Load(Directory() / (code + ".json"));
    if (!loaded.IsOk()) {
        _LastError = std::move(loaded.error);
        Log::Error("[Localization] {}", _LastError);
        return false;
    }
    _Texts = std::move(loaded.table);
    _Current = code;
    _LastError.clear();
    _WarnedKeys.clear();
    Log::Info("[Localization] Language \"{}\" loaded ({} texts)", code, _Texts.Size());
    // Fired last, so listeners that call Get already see the new table and language.
    OnLanguageChanged.Invoke();
    return true;
}

std::string Localization::Get(std::string_view key) const {
    // Below, emplace reports true only on first insertion, which limits the warning to once per
    // key until the next load clears the set.
    if (const std::string* text = _Texts.Find(key)) return *text;
    // Before any language is loaded every key is missing; texts set that early refresh on load.
    if (!_Current.empty() && _WarnedKeys.emplace(key).second)
        Log::Warning("[Localization] Missing text for key \"{}\" in language \"{}\"", key, _Current);
    return std::string(key);
}

std::string Localization::FormatText(std::string text, fmt::format_args args) const {
    try {
        // The text is parsed at run time, so "{0} of {1}" with a single argument throws here and
        // comes back unchanged.
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& e) {
        Log::Error("[Localization] Bad placeholders in \"{}\": {}", text, e.what());
        return text;
    }
}

}  // namespace mm

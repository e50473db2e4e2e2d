#pragma once
// ApplicationLanguage: owns the interface language. It switches the localisation to the
// player's language at start, copies every interface text into its static field of the same
// name on each switch, and posts RefreshLanguage so views re-read them.

#include "engine/i18n/Localization.h"
#include "src/data/LanguageEnums.h"
#include "src/shell/Singleton.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

class ApplicationLanguage : public Singleton<ApplicationLanguage> {
public:
#define MM_TEXT_KEY(name) static inline std::string name;
#include "src/settings/ApplicationLanguageKeys.inc"
#undef MM_TEXT_KEY

    // Every key above, in declaration order.
    static constexpr std::array Keys = {
#define MM_TEXT_KEY(name) std::string_view{#name},
#include "src/settings/ApplicationLanguageKeys.inc"
#undef MM_TEXT_KEY
    };

    void Awake() override;
    void OnDestroy() override;

    void ChangeLanguage(LanguageEnums::LanguageId id);
    // Switches and stores the code as the player's language; a code the localisation refuses
    // is logged and neither shown nor stored.
    void ChangeLanguage(std::string_view code);
    void LoadLanguage();

    int GetSizeLanguage() const;
    const std::vector<std::string>& GetSupportLanguage() const;

    // The localisation's language manager.
    Localization* share_instance = nullptr;

private:
    void OnChangeLanguage();

    std::vector<std::string> _SupportLanguages;
};

}  // namespace mm

/*
 * Joins the localisation, the stored player language and the static text fields. Awake subscribes
 * to the language event and then asks for the stored language, while a press in the language popup
 * arrives through ChangeLanguage. Both call SetLanguage, whose event runs OnChangeLanguage and so
 * LoadLanguage, which refills the fields and tells listeners.
 */
#include "src/settings/ApplicationLanguage.h"

#include "src/data/PlayerData.h"
#include "src/settings/StringExtensions.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/LogGame.h"

#include <fmt/format.h>

namespace mm {

void ApplicationLanguage::Awake() {
    Singleton::Awake();
    // An object that is not the instance stops here, so its share_instance stays null and
    // OnDestroy has nothing to unsubscribe.
    if (!IsInstance()) return;
    share_instance = &Localization::Shared();
    _SupportLanguages = share_instance->SupportedLanguages();
    // Subscribed before the SetLanguage calls below, so that the switch at start already fills the
    // text fields.
    share_instance->OnLanguageChanged.Add(
        Delegate<void()>::From(this, &ApplicationLanguage::OnChangeLanguage));
    // A stored code the localisation refuses shows English, as the settings' flag does.
    const std::string_view english = LanguageEnums::GetLanguageKey(LanguageEnums::LanguageId::English);
    if (!share_instance->SetLanguage(PlayerData::DefaultLanguage) &&
        share_instance->CurrentLanguage() != english)
        share_instance->SetLanguage(english);
}

void ApplicationLanguage::OnDestroy() {
    // The localisation outlives every scene: a dangling handler would run on the next switch.
    if (share_instance) share_instance->OnLanguageChanged.RemoveTarget(this);
    Singleton::OnDestroy();
}

void ApplicationLanguage::ChangeLanguage(LanguageEnums::LanguageId id) {
    ChangeLanguage(LanguageEnums::GetLanguageKey(id));
}

void ApplicationLanguage::ChangeLanguage(std::string_view code) {
    if (!share_instance || !share_instance->SetLanguage(code)) {
        LogGame::Error(fmt::format("[Application Language] Can not change the language to \"{}\"", code));
        return;
    }
    // Reached only once the localisation has accepted the code, so a refused one cannot replace
    // the saved language.
    PlayerData::DefaultLanguage = std::string(code);
    PlayerData::SaveDefaultLanguage();
}

void ApplicationLanguage::LoadLanguage() {
// For Text_label_sound this becomes Text_label_sound =
// StringExtensions::Localize("Text_label_sound"), so a field's name must equal its key in the
// language data.
#define MM_TEXT_KEY(name) name = StringExtensions::Localize(#name);
#include "src/settings/ApplicationLanguageKeys.inc"
#undef MM_TEXT_KEY
    // Posted after the last assignment, because listeners run inside this call and read the fields
    // at once.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshLanguage);
}

int ApplicationLanguage::GetSizeLanguage() const {
    return static_cast<int>(_SupportLanguages.size());
}

const std::vector<std::string>& ApplicationLanguage::GetSupportLanguage() const {
    return _SupportLanguages;
}

void ApplicationLanguage::OnChangeLanguage() {
    LoadLanguage();
}

}  // namespace mm

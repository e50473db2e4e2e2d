/*
 * Shows and hides the exchange popup and passes its amount buttons on to CocaManager. No amount is
 * worked out or kept here: a button runs one manager step through Press, and the resulting text
 * and colour are handed in through UpdateTextExchangeValue.
 */
#include "src/features/diamonds/UICocaManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/features/diamonds/CocaManager.h"
#include "src/features/message/PopIn.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/sound/SoundManagerExtension.h"

namespace mm {
namespace {

// Plays the tap, then runs the manager's step when the manager exists.
void Press(const UICocaManager* view, void (CocaManager::*step)()) {
    SoundManagerExtension::PlayAudioSound(view, AudioEnums::SoundId::TapOnButton);
    // Without a manager the tap is still heard but nothing else happens.
    if (CocaManager* manager = CocaManager::Instance()) (manager->*step)();
}

}  // namespace

void UICocaManager::EnableHud() {
    if (Transform* root = _Parts._TransformHud) root->GetGameObject()->SetActive(true);
    PopIn::Play(_Parts.Panel, true, kPopInSeconds);
    // Labels are written again on each opening, so a language changed while the popup was closed
    // shows up.
    RefreshLanguage();
}

// Unlike the other buttons this one does not go through Press: it hides the popup itself and
// leaves the manager untouched.
void UICocaManager::Close() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (Transform* root = _Parts._TransformHud) root->GetGameObject()->SetActive(false);
}

void UICocaManager::UpdateTextExchangeValue(const std::string& text, const Color& color) {
    if (Text* field = _Parts._IPValueExchange) {
        field->SetText(text);
        field->SetColor(color);
    }
}

void UICocaManager::RefreshLanguage() {
    // A label the scene left unset is skipped, so each one is optional.
    auto write = [](Text* label, const std::string& text) {
        if (label) label->SetText(text);
    };
    write(_Parts._LabelCurrencyExchange, ApplicationLanguage::Text_label_currency_exchange);
    write(_Parts._LabelExchange, ApplicationLanguage::Text_label_exchange);
    write(_Parts._LabelMax, ApplicationLanguage::Text_label_max);
    write(_Parts._LabelMin, ApplicationLanguage::Text_label_min);
}

void UICocaManager::Minus() {
    Press(this, &CocaManager::MinusValue);
}

void UICocaManager::Plus() {
    Press(this, &CocaManager::PlusValue);
}

void UICocaManager::Max() {
    Press(this, &CocaManager::MaxValue);
}

void UICocaManager::Min() {
    Press(this, &CocaManager::MinValue);
}

void UICocaManager::Exchange() {
    Press(this, &CocaManager::ExchangeValue);
}

}  // namespace mm

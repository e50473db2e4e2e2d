/*
 * Fills and shows the popup for buying or earning boost time, and passes the formatted remaining
 * time on to listeners. Bind stores the widgets and hides the popup, Init writes the free tag and
 * the price, and EnableHud opens it and rewrites the other labels. IsEnable links the methods:
 * EnableHud and DisableHud set it, and UpdateTimeProcess reads it to decide whether the popup's
 * own widgets need the new time.
 */
#include "src/features/speedup/UISpeedUpManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/GameConfig.h"
#include "src/data/PlayerData.h"
#include "src/features/message/PopIn.h"
#include "src/settings/StringExtensions.h"
#include "src/shell/Helper.h"

#include <fmt/format.h>

namespace mm {
namespace {}  // namespace

void UISpeedUpManager::Bind(const Parts& parts) {
    _TransformSpeedUpHud = parts.root;
    _Panel = parts.panel ? parts.panel : parts.root;
    _TextFree = parts.textFree;
    _TextDiamonds = parts.textDiamonds;
    _TextDescription = parts.textDescription;
    _ImageProcessTime = parts.imageProcessTime;
    _TextProcessTime = parts.textProcessTime;
    _DescriptionAddSeconds = parts.descriptionAddSeconds;
    _LabelSpeedUp = parts.labelSpeedUp;
    _LabelFree = parts.labelFree;
    _DescriptionSpeedIn = parts.descriptionSpeedIn;
    _LabelWatchAds = parts.labelWatchAds;
    if (parts.root) parts.root->SetActive(false);
}

void UISpeedUpManager::Init() {
    if (Text* text = _TextFree.Get()) text->SetTextKey("Text_label_free");
    if (Text* text = _TextDiamonds.Get()) text->SetText(std::to_string(GameConfig::_DiamondBuySpeedUp));
}

void UISpeedUpManager::EnableHud() {
    if (GameObject* root = _TransformSpeedUpHud.Get()) root->SetActive(true);
    if (GameObject* panel = _Panel.Get()) PopIn::Play(panel->GetTransform());
    IsEnable = true;
    // Written on each opening, so the texts follow the language and the TimeSpeedUp value in force
    // at that moment.
    if (Text* text = _DescriptionAddSeconds.Get())
        text->SetText(StringExtensions::WithNumber(StringExtensions::Localize("Text_description_add_seconds"),
                                                   GameConfig::TimeSpeedUp));
    if (Text* text = _TextDescription.Get())
        text->SetText(StringExtensions::WithNumber(
            StringExtensions::Localize("Text_description_add_another_seconds"), GameConfig::TimeSpeedUp));
    if (Text* text = _LabelFree.Get()) text->SetTextKey("Text_label_free");
    if (Text* text = _LabelSpeedUp.Get()) text->SetTextKey("Text_label_speed_up");
    if (Text* text = _DescriptionSpeedIn.Get()) text->SetTextKey("Text_description_speed_in");
    if (Text* text = _LabelWatchAds.Get()) text->SetTextKey("Text_label_watch_ads");
}

void UISpeedUpManager::DisableHud() {
    if (GameObject* root = _TransformSpeedUpHud.Get()) root->SetActive(false);
    IsEnable = false;
}

void UISpeedUpManager::UpdateTimeProcess() {
    const std::string text = Helper::ConvertToTime(PlayerData::TotalTimeSpeedUp);
    if (IsEnable) {
        // The cast comes before the division so the fraction survives even between whole numbers:
        // 30 left of a maximum of 120 fills 0.25 of the bar, not 0.
        if (Image* bar = _ImageProcessTime.Get())
            bar->SetFillAmount(static_cast<float>(PlayerData::TotalTimeSpeedUp) / GameConfig::MaxTimeSpeedUp);
        if (Text* label = _TextProcessTime.Get()) label->SetText(text);
    }
    // Stays outside the IsEnable check, because listeners need the time while the popup is closed
    // too.
    HandleStateSpeedUpTime.Invoke(text);
}

}  // namespace mm

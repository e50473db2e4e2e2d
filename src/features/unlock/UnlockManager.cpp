/*
 * Carries a newly reached car level from the data tables to the popup, and on closing decides what
 * the player sees next. UnlockItemLevel fills the view, stores the level and posts the mission
 * event; EnableHud shows the popup and blocks board touch. DisableHud reads the stored level back,
 * so UnlockItemLevel has to run before the popup is closed.
 */
#include "src/features/unlock/UnlockManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "src/ads/AdPolicy.h"
#include "src/ads/AdsManager.h"
#include "src/ads/RateGameScript.h"
#include "src/board/GameManager.h"
#include "src/data/GameData.h"
#include "src/features/missions/MissionManagerExtension.h"
#include "src/features/unlock/UIUnlockManager.h"
#include "src/startup/ApplicationManager.h"

namespace mm {

void UnlockManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    const GameData& data = GameData::Current();
    _ItemNodeGroup = &data.ItemNodes;
    _ItemNodeImages = &data.DisplayItemImage;
    _ItemShopDetail = &data.ShopDetail;
}

void UnlockManager::UnlockItemLevel(int level) {
    // The item supplies only the name; without one the popup gets an empty name and the rest is
    // still filled in.
    const ItemNodeData* item = _ItemNodeGroup ? _ItemNodeGroup->GetDataItemWithLevel(level) : nullptr;
    if (UIUnlockManager* view = _UiUnlockManager.Get()) {
        view->Init(_ItemNodeImages ? _ItemNodeImages->GetSpriteWithLevel(level) : NoPicture(),
                   _ItemShopDetail ? _ItemShopDetail->GetSpeed(level) : 0,
                   _ItemShopDetail ? _ItemShopDetail->GetEarning(level) : 0,
                   item ? item->Name : std::string(), false);
        view->SetLevel(level);
    }
    // Stored even when no view is set, since DisableHud bases its follow-up on this value.
    PlayerPrefs::SetInt(AmmountCarStr, level);
    MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::ReachItems, level);
}

void UnlockManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SetDialog(this);
    if (UIUnlockManager* view = _UiUnlockManager.Get()) view->EnableHud();
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
}

void UnlockManager::DisableHud() {
    // The popup is fully taken down before the follow-up is chosen, so a prompt opened below does
    // not meet this dialog still registered.
    if (ApplicationManager* app = ApplicationManager::Instance()) app->UnSetDialog(this);
    if (UIUnlockManager* view = _UiUnlockManager.Get()) view->Close();
    if (GameManager* board = GameManager::Instance()) board->EnableTouch();
    const int carLevel = PlayerPrefs::GetInt(AmmountCarStr, 0);
    // A new car level is the moment to invite a player who lags behind in the path levels; the
    // invitation takes the place of the rest tip (its own closing may offer one), not of a due
    // rating prompt.
    RateGameScript* rating = RateGameScript::Instance();
    const bool isRatingDue =
        AdPolicy::DecideUnlockFollowUp(carLevel, PlayerPrefs::GetInt(AdsManager::RateMyGameKey, 0)) ==
        AdPolicy::UnlockFollowUp::RatingPrompt;
    // Returning here skips OnUnlockClosed, so just one follow-up comes out of a closing.
    if (!isRatingDue && rating && rating->IsParkingTime()) {
        EnableParkingHub();
        return;
    }
    // OnUnlockClosed stands first in the condition so that it runs even when there is no rating
    // object.
    if (AdPolicy::OnUnlockClosed(this, carLevel) == AdPolicy::UnlockFollowUp::RatingPrompt && rating)
        rating->EnableHub();
}

void UnlockManager::EnableParkingHub() {
    RateGameScript* rating = RateGameScript::Instance();
    // Checks the condition itself, because callers other than DisableHud can reach this public
    // method.
    if (rating && rating->IsParkingTime()) rating->EnableParkingTimeHub();
}

}  // namespace mm

/*
 * Opens and closes two popups, the rating prompt and the parking invitation, and forwards their
 * follow-up actions to the store hook or the board. SetPopups supplies the objects; each use
 * fetches them again and skips one that comes back null. Closing either popup offers a rest tip,
 * with a site value telling the two apart.
 */
#include "src/ads/RateGameScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "src/ads/AdPolicy.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"

#include <string>

namespace mm {

void RateGameScript::SetPopups(GameObject* ratepHud, GameObject* parkingTimeHud, Text* parkingPassLevel) {
    _TransformRatepHud = ratepHud;
    _TransformParkingTimeHud = parkingTimeHud;
    _parkingPassLevel = parkingPassLevel;
}

void RateGameScript::EnableHub() {
    if (GameObject* popup = _TransformRatepHud.Get()) popup->SetActive(true);
    IsEnable = true;
}

void RateGameScript::DisableHub() {
    if (GameObject* popup = _TransformRatepHud.Get()) popup->SetActive(false);
    IsEnable = false;
    AdPolicy::OfferRestTip(this, AdPolicy::RestTipSite::RatingClosed);
}

void RateGameScript::GotoStoreView() {
    // The prompt stays open: closing it afterwards still offers the rest tip.
    if (!RateMyGame) {
        Log::Warning("[Rate Game Script] No store link, rating skipped");
        return;
    }
    RateMyGame();
}

int RateGameScript::TargetParkingLevel(int lastLevelUnlocked) {
    // With level 10 unlocked the target is 50 if kFiveTimesLevel is at most 10, otherwise 30.
    return (lastLevelUnlocked >= kFiveTimesLevel ? 5 : 3) * lastLevelUnlocked;
}

bool RateGameScript::IsParkingTime(int lastLevelUnlocked, int parkingLevel) {
    if (lastLevelUnlocked < kFirstInvitationLevel) return false;
    // The comparison is strict: a path level equal to the target no longer invites.
    return parkingLevel < TargetParkingLevel(lastLevelUnlocked);
}

bool RateGameScript::IsParkingTime() const {
    // A missing path level reads as 0, which is below the target of any positive unlocked level.
    return IsParkingTime(PlayerData::LastLevelUnlocked, PlayerPrefs::GetInt(ParkingLevelKey, 0));
}

void RateGameScript::EnableParkingTimeHub() {
    // Opens without consulting IsParkingTime, so that check belongs to the caller; the label uses
    // the same formula as the check.
    const int target = TargetParkingLevel(PlayerData::LastLevelUnlocked);
    Log::Info("[Rate Game Script] Parking time: reach path level {}", target);
    if (Text* label = _parkingPassLevel.Get()) label->SetText(std::to_string(target));
    if (GameObject* popup = _TransformParkingTimeHud.Get()) popup->SetActive(true);
}

void RateGameScript::DisableParkingTimeHub() {
    if (GameObject* popup = _TransformParkingTimeHud.Get()) popup->SetActive(false);
    AdPolicy::OfferRestTip(this, AdPolicy::RestTipSite::PathInvitationClosed);
}

void RateGameScript::GotoParkingCarScreen() {
    if (GameManager* board = GameManager::Instance()) board->OpenParkingCarMode(0);
}

}  // namespace mm

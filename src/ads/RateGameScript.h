#pragma once
// RateGameScript: the merge scene's two small prompts — the rating prompt (rate the game in the
// store) and the invitation to the path-drawing levels (reach level N there, go now). Closing
// either without acting may be followed by a rest tip. Missing popup objects are skipped; the
// state and the rest tip still follow.

#include "engine/core/Object.h"
#include "src/shell/Singleton.h"

#include <functional>

namespace mm {

class GameObject;
class Text;

class RateGameScript : public Singleton<RateGameScript> {
public:
    // The stored path-drawing level.
    static constexpr const char* ParkingLevelKey = "LEVEL - ";
    // From this car level on the invitation may be offered; from kFiveTimesLevel on the target
    // is five (instead of three) times the car level.
    static constexpr int kFirstInvitationLevel = 11;
    static constexpr int kFiveTimesLevel = 21;

    // Sends the player to the store page and marks the game rated: the ad controller's
    // RateMyGame(). Unset, the rate control only logs.
    static inline std::function<void()> RateMyGame;

    // The rating popup is open.
    bool IsEnable = false;

    // Any of them may be null.
    void SetPopups(GameObject* ratepHud, GameObject* parkingTimeHud, Text* parkingPassLevel);

    bool WantsUpdate() const override { return false; }

    void EnableHub();
    void DisableHub();
    void GotoStoreView();

    // The path-drawing level to reach for highest car level `lastLevelUnlocked`.
    static int TargetParkingLevel(int lastLevelUnlocked);
    static bool IsParkingTime(int lastLevelUnlocked, int parkingLevel);
    // For PlayerData.LastLevelUnlocked and the stored path-drawing level.
    bool IsParkingTime() const;
    void EnableParkingTimeHub();
    void DisableParkingTimeHub();
    void GotoParkingCarScreen();

private:
    Ref<GameObject> _TransformRatepHud;
    Ref<GameObject> _TransformParkingTimeHud;
    Ref<Text> _parkingPassLevel;
};

}  // namespace mm

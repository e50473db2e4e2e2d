/*
 * Passes a reward's amount and picture on to the badge's two parts, skipping a part that is not
 * there, and shows or hides the badge by switching its own object on or off.
 */
#include "src/features/missions/UIMissionReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/features/missions/UIMissionPicture.h"

namespace mm {

void UIMissionReward::SetParts(const Parts& parts) {
    _RewardIcon = parts._RewardIcon;
    _RewardValue = parts._RewardValue;
}

void UIMissionReward::SetValue(const std::string& value) {
    if (Text* text = _RewardValue.Get()) text->SetText(value);
}

void UIMissionReward::SetIcon(const Picture& icon) {
    if (UIMissionPicture* picture = _RewardIcon.Get()) picture->SetPicture(icon);
}

void UIMissionReward::Enable() {
    GetGameObject()->SetActive(true);
}

void UIMissionReward::Disable() {
    GetGameObject()->SetActive(false);
}

}  // namespace mm

#pragma once
// The merge scene's small popups: bonus car, new car, merge reward, super merge and the
// message box. Each builder puts its popup under `canvasRoot` (a 720 x 1280 canvas drawn over
// the board) and returns the popup's holder, which carries its manager and view; the message
// box uses the MessageManager that the scene already has. The new-car, merge-reward and
// super-merge builders also connect the board's calls into their popup (BoardHooks).

#include <glm/vec3.hpp>

namespace mm {

class GameObject;
class Transform;

GameObject* BuildMessagePopup(Transform* canvasRoot);
GameObject* BuildUnlockPopup(Transform* canvasRoot);
GameObject* BuildMergeRewardPopup(Transform* canvasRoot);
GameObject* BuildSuperMergePopup(Transform* canvasRoot);
// `bonusCar` is the bonus car object on the board (hidden until it shows up).
GameObject* BuildBonusPopup(Transform* canvasRoot, GameObject* bonusCar);
// The bonus car: a gift-topped car on the board at `position` (scene units).
GameObject* BuildBonusCar(Transform* boardRoot, const glm::vec3& position);

}  // namespace mm

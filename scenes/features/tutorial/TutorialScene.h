#pragma once
// The merge screen's tutorial: its manager on a "Tutorial" object with its own canvas, above the
// popups (the guided steps wait for popups to close), holding the message board and the pointing
// hand. Also routes the board's tutorial calls to the manager.

namespace mm {

class Transform;
class TutorialManager;

inline constexpr int kTutorialSortOrder = 450;
// Idle seconds before a hint replays one of the first steps.
inline constexpr float kTutorialRecallSeconds = 20;

TutorialManager* BuildTutorial(Transform* parent = nullptr);

}  // namespace mm

#pragma once
// The merge scene's two small prompts: the rating prompt and the invitation to the
// path-drawing levels.

namespace mm {

class GameObject;
class Transform;

// Both prompts under `canvasRoot` (the 720 x 1280 popup canvas); returns the holder carrying
// RateGameScript. Both start hidden.
GameObject* BuildRatingPopups(Transform* canvasRoot);

}  // namespace mm

#pragma once
// "Scene-Dev" (the name the build list and saves know), the merge game: the managers, the camera, and the
// board.

namespace mm {

void BuildMergeScene();
// The merge scene's loading work, beside the main thread: reads its sound clips.
void PreloadMergeScene();

}  // namespace mm

#pragma once
// "Scene-Dev", the merge game: the managers, the camera, and the board.

namespace mm {

void BuildDevScene();

}  // namespace mm

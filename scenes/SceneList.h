#pragma once
// The game's build list: every scene, in build-index order, with the builder of its content.

namespace mm {

void RegisterScenes();

}  // namespace mm

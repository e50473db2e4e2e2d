#pragma once
// Resources: cached assets (textures, glyph atlases, decoded clips) that modules can drop when
// nothing uses them any more. Each module adds its trimmer; the game asks now and then.

#include "engine/core/Delegate.h"

namespace mm {

class Resources {
public:
    static Event<>& UnloadHooks();
    static void UnloadUnusedAssets() { UnloadHooks().Invoke(); }
};

}  // namespace mm

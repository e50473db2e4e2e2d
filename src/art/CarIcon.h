#pragma once
// CarIcon: a car level as a picture for the 2D board and the shop, rendered from its mesh.
// Locked levels show the same car as an all-black silhouette. Pictures are cached per level and
// made again when the render device changes.

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <utility>

namespace mm {

class CarIcon {
public:
    // Twice the board size of a car (about 120 screen pixels long), so it stays sharp when drawn
    // large in popups.
    static constexpr glm::ivec2 kSize{256, 192};

    // A new picture of the car of `level`; on the null device it has a size but no pixels.
    static std::shared_ptr<RenderTexture> Render(int level, bool isLocked = false, glm::ivec2 size = kSize);
    // The cached picture as a sprite.
    static Sprite Get(int level, bool isLocked = false);
    static void ClearCache();

private:
    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        uint64_t deviceSerial;
    };
    static inline std::map<std::pair<int, bool>, Entry> _Cache;
};

}  // namespace mm

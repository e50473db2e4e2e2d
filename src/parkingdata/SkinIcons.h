#pragma once
// SkinIcons: the store's pictures of the skins, rendered from their own models — a car of the
// car skin, or a patch of the environment's ground with two of its obstacles. Locked skins show
// the same picture as a dark silhouette. Cached per product and made again when the render
// device changes.

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace mm {

class StoreProduct;

class SkinIcons {
public:
    static constexpr glm::ivec2 kCellSize{256, 192};
    static constexpr glm::ivec2 kPreviewSize{512, 384};

    // None for a product without models (a coming-soon cell). Pictures are kept by product id and name.
    static std::optional<Sprite> Get(const StoreProduct& product, bool isLocked, glm::ivec2 size = kCellSize);
    static void ClearCache();

private:
    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        uint64_t deviceSerial = 0;
    };
    static inline std::map<std::tuple<int, std::string, bool, int>, Entry> _Cache;
};

}  // namespace mm

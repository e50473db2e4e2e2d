#pragma once
// Car pictures by level (one table for the board, one for the track).

#include "src/data/Picture.h"

#include <vector>

namespace mm {

class ItemNodeImage {
public:
    struct Row {
        int Level = 0;
        Picture Texture;
    };
    std::vector<Row> _Item;

    // No picture when the level has no row.
    const Picture& GetSpriteWithLevel(int level) const;
};

}  // namespace mm

/*
 * Finds a car picture by level; the reference returned points into the table, not to a copy.
 */
#include "src/data/ItemNodeImage.h"

#include "src/data/TableLookup.h"

namespace mm {

const Picture& ItemNodeImage::GetSpriteWithLevel(int level) const {
    const Row* row = FindFirst(_Item, [&](const Row& r) { return r.Level == level; });
    return row ? row->Texture : NoPicture();
}

}  // namespace mm

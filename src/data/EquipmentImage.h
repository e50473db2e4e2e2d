#pragma once
// Picture and colour of each (ability, level) in the shop's equipment list.

#include "engine/render/Color.h"
#include "src/data/EquipmentEnums.h"
#include "src/data/Picture.h"
#include "src/data/TableLookup.h"

#include <vector>

namespace mm {

class EquipmentImage {
public:
    using AbilityId = EquipmentEnums::AbilityId;
    struct Row {
        AbilityId id = AbilityId::None;
        int Level = 0;
        Picture Texture;
        mm::Color Color;
    };
    std::vector<Row> _EquipmentImageProperties;

    const Picture& GetSpriteWithAbility(AbilityId id, int level) const {
        const Row* row = Find(id, level);
        return row ? row->Texture : NoPicture();
    }
    // Opaque white when no row matches both.
    mm::Color GetColor(AbilityId id, int level) const {
        const Row* row = Find(id, level);
        return row ? row->Color : mm::Color::White();
    }

private:
    const Row* Find(AbilityId id, int level) const {
        return FindFirst(_EquipmentImageProperties,
                         [&](const Row& r) { return r.id == id && r.Level == level; });
    }
};

}  // namespace mm

#pragma once
// StoreTab: the tab of one product type; its face shows whether its type is the one on view.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "src/parkingdata/StoreEnums.h"

namespace mm {
class Image;
}

namespace mm::Orvane {

class StoreTab : public Component {
public:
    StoreProductType type = StoreProductType::CharacterSkin;
    Color selectedColor = Color::Hex(0x5AA9E6);
    Color neutralColor = Color::Hex(0xA7B0C2);
    Ref<Image> face;

    void SetSelected(bool isSelected);
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm::Orvane

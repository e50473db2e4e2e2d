#pragma once
// UIEquipmentPicture: the picture of an equipment icon, drawn from its picture key as a tinted
// disc on the object's own Image with a glyph in its "Glyph" child text (both optional).

#include "engine/core/Component.h"
#include "src/data/Picture.h"

namespace mm {

class UIEquipmentPicture : public Component {
public:
    void SetPicture(const Picture& picture);
    const Picture& GetPicture() const { return _Picture; }
    bool WantsUpdate() const override { return false; }

private:
    Picture _Picture;
};

}  // namespace mm

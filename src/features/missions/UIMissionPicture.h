#pragma once
// UIMissionPicture: a mission or reward picture key drawn from rounded shapes and a glyph, sized
// to its own rectangle — small enough for a row. Car missions show the board's own car model.

#include "engine/core/Component.h"
#include "src/data/Picture.h"

namespace mm {

class UIMissionPicture : public Component {
public:
    // Redraws only when the key changes.
    void SetPicture(const Picture& picture);
    const Picture& GetPicture() const { return _Picture; }
    bool WantsUpdate() const override { return false; }

private:
    void Clear();

    Picture _Picture;
    bool _IsDrawn = false;
};

}  // namespace mm

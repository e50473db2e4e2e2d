#pragma once
// UIRewardPicture: a reward drawn in the interface by its picture key — the coin boost, a gift
// box of cars or a diamond; any other key shows a plain star.

#include "engine/core/Component.h"
#include "src/data/Picture.h"

namespace mm {

class UIRewardPicture : public Component {
public:
    void SetPicture(const Picture& picture);
    const Picture& GetPicture() const { return _Picture; }
    bool WantsUpdate() const override { return false; }

private:
    Picture _Picture;
};

}  // namespace mm

#pragma once
// UICarPicture: a car in the interface, the same model as on the board rendered as a picture.
// Popups show car pictures by their picture key, whose trailing number is the car level
// ("car_board_07"); an empty key shows nothing.

#include "engine/core/Component.h"
#include "src/data/Picture.h"

namespace mm {

class UICarPicture : public Component {
public:
    // The car level a picture key names, 0 when it names none.
    static int LevelOfPicture(const Picture& picture);

    void SetPicture(const Picture& picture);
    const Picture& GetPicture() const { return _Picture; }
    int Level() const { return _Level; }
    bool WantsUpdate() const override { return false; }

private:
    void Rebuild();

    Picture _Picture;
    int _Level = 0;
};

}  // namespace mm

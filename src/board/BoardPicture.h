#pragma once
// BoardPicture: the picture a board object shows, as the art key and tint the car and board art
// draws from; shown while its object is active.
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "src/data/Picture.h"

namespace mm {

class BoardPicture : public Component {
public:
    Picture sprite;
    Color color = Color::White();
    // Drawing order among board pictures; higher is drawn over lower.
    int sortingOrder = 0;

    bool IsShown() const { return GetGameObject()->ActiveSelf(); }
    void SetShown(bool shown) { GetGameObject()->SetActive(shown); }

    bool WantsUpdate() const override { return false; }
};

// Creates a child object named `name` under `parent` carrying a picture.
BoardPicture* CreateBoardPicture(const char* name, Transform* parent);

}  // namespace mm

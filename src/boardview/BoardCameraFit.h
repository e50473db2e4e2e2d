#pragma once
// BoardCameraFit: keeps the merge board between the interface's top and bottom bars. The camera's
// view is designed for a screen without insets; when a notch, a home bar or a banner's strip
// takes rows off the screen, the interface's bars move in by those rows. The board's span (from
// the trash down to the track's bottom kerb) is then fitted so that its top moves down with the
// top bar and its bottom up with the bottom bar: a little smaller, never under a button. The
// interface is laid out in canvas units, so on a screen narrower than designed for its height
// (a tall phone) its side columns close in: the board then shrinks to the gap between them, its
// top held under the interface's top rows.

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace mm {

class Camera;

class BoardCameraFit : public Component {
public:
    // The board's span in world y, as the designed view shows it (top above bottom); set before
    // the first frame.
    float spanTop = 1, spanBottom = -1;
    // The interface over the board, and the canvas units each of its side columns takes from its
    // edge of the screen; without it only the rows are fitted.
    Ref<Canvas> hud;
    float hudSideColumns = 0;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Fit();

    Camera* _Camera = nullptr;
    float _DesignedSize = 0;
    glm::vec3 _DesignedPosition{0};
    EdgeInsets _FittedInsets{};
    glm::vec2 _FittedScreen{0};
};

}  // namespace mm

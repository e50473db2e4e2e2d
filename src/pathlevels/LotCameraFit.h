#pragma once
// LotCameraFit: keeps a level's lot between the level interface's top bar and its bottom row of
// hint and buttons, inside the screen's width, on every phone. The camera stays where the level
// puts it (position and pitch): the fit widens its field of view and shifts its picture (an
// off-centre view) until the lot's outline lies in the free band, never larger than designed.
// A screen of another shape or a camera moved refit it; the interface moving (a banner coming or
// going, new insets) only when the lot no longer fits, so a banner that goes leaves the view
// still. While a finger is down the view holds: a stroke is drawn where the finger sees it.

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace mm {

class Camera;

class LotCameraFit : public Component {
public:
    // The lot on the ground: its centre, its size along x and z, and how high what stands on it
    // (cars, barriers) reaches.
    glm::vec3 lotCentre{0};
    glm::vec2 lotSize{1};
    float lotHeight = 0;
    // The bars the lot stays clear of, shown or not.
    Ref<RectTransform> topBar;
    std::vector<Ref<RectTransform>> bottomBar;
    // Canvas units kept free between the lot and a bar or the screen's edge.
    float margin = 8;

    void Awake() override;
    void LateUpdate() override;

    // Screen pixels (origin lower left) the lot may take now, and those the view was fitted to.
    Rect FreeBand() const;
    const Rect& FittedBand() const { return _FittedBand; }

private:
    struct Outline {
        glm::vec2 lowest, highest;  // in the viewport's -1..1 coordinates
    };
    // The lot's outline as the camera shows it now; none when part of it is behind the camera.
    std::optional<Outline> LotOutline() const;
    bool IsLotInside(const Rect& band) const;
    void Fit(const Rect& band);

    Camera* _Camera = nullptr;
    float _DesignedFieldOfView = 60;
    bool _IsFitted = false;
    Rect _FittedBand{};
    glm::vec3 _FittedPosition{0};
    Rect _FittedScreen{};
};

}  // namespace mm

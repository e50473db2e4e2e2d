#pragma once
// LotCameraFit: keeps a level's lot between the level interface's top bar and its bottom row of
// hint and buttons, inside the screen's width, on every phone. The camera stays where the level
// puts it (position and pitch): the fit widens its field of view and shifts its picture (an
// off-centre view) until the lot's outline lies in the free band, never larger than designed.
// A banner or an inset that moves the bars, a screen of another shape or a camera moved
// refits it.

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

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
    // The bars the lot stays clear of; inactive ones take no room.
    Ref<RectTransform> topBar;
    std::vector<Ref<RectTransform>> bottomBar;
    // Canvas units kept free between the lot and a bar or the screen's edge.
    float margin = 8;

    void Awake() override;
    void LateUpdate() override;

    // Screen pixels (origin lower left) the lot may take.
    Rect FreeBand() const;

private:
    void Fit(const Rect& band);

    Camera* _Camera = nullptr;
    float _DesignedFieldOfView = 60;
    Rect _FittedBand{};
    glm::vec3 _FittedPosition{0};
};

}  // namespace mm

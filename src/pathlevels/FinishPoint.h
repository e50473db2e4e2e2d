#pragma once
// FinishPoint: the spot on a car's parking place that knows whether its own car (the collider
// carrying the finish point's tag) stands on it, counts it for the level manager and lights the
// place up in the car's colour.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

#include <memory>

namespace mm {

namespace _YARD_TRAINER {
class _GameManager;
}

class FinishPoint : public Component {
public:
    // The place's colour while its car is away.
    static constexpr Color kEmptyColor{0.1603774f, 0.1490299f, 0.1490299f, 1};

    bool checklevelComplete = false;  // its car stands on it
    _YARD_TRAINER::_GameManager* Gm = nullptr;
    std::shared_ptr<Material> Black;  // the place's surface, set in the scene
    std::shared_ptr<Material> color;  // the highlight, set in the scene

    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    bool WantsUpdate() const override { return false; }

private:
    bool IsOwnCar(const Collider* other) const;
};

}  // namespace mm

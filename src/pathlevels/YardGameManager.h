#pragma once
// _YARD_TRAINER::_GameManager: the level manager of a path-drawing level (not the merge board's
// GameManager). It frames the level under the camera, spins the coins and reports the win once
// every finish point holds its own car.

#include "engine/core/Component.h"

#include <vector>

namespace mm {

class Camera;
class GameObject;
class IngameUi;

namespace _YARD_TRAINER {

class _GameManager : public Component {
public:
    static constexpr float kGroundScale = 1.4f;

    int coins = 0;                 // coins counted by flying coins here
    int count = 0;                 // finish points holding their own car
    std::vector<GameObject*> ggg;  // the coins
    int totalcars = 0;
    IngameUi* UI = nullptr;
    std::vector<GameObject*> plat;  // the ground
    Camera* cam = nullptr;
    bool stop = false;  // the win is reported

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};

// Active objects of the loaded scenes carrying `tag`, in creation order.
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

}  // namespace _YARD_TRAINER
}  // namespace mm

#pragma once
// ObstacleTemplate: the model template of one obstacle type in one environment skin. Instantiate
// builds the obstacle; the parking scene adds its controller and colliders to what it returns.
//
// Hierarchy of a built obstacle (local frames; the root's forward is +z):
//   root                    pivot at the centre of the footprint, on the ground
//   +- "CollidablePart"     the body that tilts when hit; rest local rotation (0, 0, 0)
//   |  +- mesh children
//   +- "MovablePart"        moving obstacles only: the piece that moves through `movementData`
//   +- "ParticlePoint"      where a hit burst plays (top of the body)

#include "engine/tween/Ease.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mm {

class GameObject;
class Mesh;
class Transform;

// One stop of a moving obstacle's piece: move there in `duration` seconds with `easeFunction`,
// stay `duration` seconds; the blocking collider is on at this stop when `isInteractable`.
struct ObstacleMove {
    Ease easeFunction = Ease::InOutSine;
    float duration = 1;
    glm::vec3 position{0};  // local position of the movable part
    bool isInteractable = true;
};

struct ObstacleParts {
    GameObject* root = nullptr;
    Transform* collidablePart = nullptr;
    Transform* movablePart = nullptr;  // null unless isMoving
    Transform* particlePoint = nullptr;
    // The solid box of the fixed part in the root's local frame (BoxCollider on the root); a
    // zero size means the fixed part takes no hits (a gate's flat housing).
    glm::vec3 colliderCenter{0};
    glm::vec3 colliderSize{1};
    // Moving obstacles: the box that blocks cars while the piece is closed, in the root's frame.
    glm::vec3 blockingColliderCenter{0};
    glm::vec3 blockingColliderSize{0};
    bool isMoving = false;
    std::vector<ObstacleMove> movementData;
};

class ObstacleTemplate {
public:
    using Builder = std::function<ObstacleParts(Transform* parent)>;

    // `bodyMesh`: the obstacle's look for store pictures.
    ObstacleTemplate(std::string kind, glm::ivec2 footprint, Builder builder, std::shared_ptr<Mesh> bodyMesh);

    const std::string& Kind() const { return _Kind; }  // "Cone", "Barrier", "Sign", "Gate"
    glm::ivec2 Footprint() const { return _Footprint; }
    // A new obstacle under `parent` (a scene root when null), active, at the parent's origin.
    ObstacleParts Instantiate(Transform* parent = nullptr) const { return _Builder(parent); }
    const std::shared_ptr<Mesh>& BodyMesh() const { return _BodyMesh; }

private:
    std::string _Kind;
    glm::ivec2 _Footprint;
    Builder _Builder;
    std::shared_ptr<Mesh> _BodyMesh;
};

}  // namespace mm

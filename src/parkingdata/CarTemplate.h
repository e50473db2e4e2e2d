#pragma once
// CarTemplate: the model template of one car type in one car skin. Instantiate builds a fresh
// low-poly car (one shared mesh per template, one material per car so each car can be tinted on
// its own); the parking scene adds its controller, rigid body and collider to what it returns.
//
// Hierarchy of a built car (local frames; the root's forward is +z, the car's nose):
//   root                    pivot at the centre of the footprint, on the ground
//   +- "CollidablePart"     the body that tilts when hit; rest local rotation (0, 90, 0)
//   |  +- "Body"            the MeshRenderer of the car (rotated back so the nose faces root +z)
//   +- "HitPoint"           front bumper, local z > 0 (negate z for the rear bumper)
//   +- "Exhaust"            rear, where the exhaust particle plays

#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace mm {

class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Transform;

struct CarParts {
    GameObject* root = nullptr;
    Transform* collidablePart = nullptr;
    MeshRenderer* movableRenderer = nullptr;
    Transform* hitPoint = nullptr;
    Transform* exhaust = nullptr;
    // The car's solid box in the root's local frame, for its BoxCollider.
    glm::vec3 colliderCenter{0};
    glm::vec3 colliderSize{1};
};

class CarTemplate {
public:
    // `meshes`: the looks the copies take in turn (at least one), so a lot full of one type
    // still shows several colours. Each mesh (nose towards +z, centred, on the ground) is scaled
    // evenly to fill the footprint, less a small gap to its neighbours.
    CarTemplate(glm::ivec2 footprint, std::vector<std::shared_ptr<Mesh>> meshes);

    glm::ivec2 Footprint() const { return _Footprint; }
    // A new car under `parent` (a scene root when null), active, at the parent's origin.
    CarParts Instantiate(Transform* parent = nullptr) const;
    // The first look, fitted to the footprint by `PreviewScale`: store pictures.
    const std::shared_ptr<Mesh>& PreviewMesh() const { return _Looks.front().mesh; }
    float PreviewScale() const { return _Looks.front().scale; }

    // Driving values of this car type (units per second², units per second).
    float acceleration = 60;
    float maxSpeed = 22;

private:
    struct Look {
        std::shared_ptr<Mesh> mesh;
        float scale = 1;
    };

    glm::ivec2 _Footprint;
    std::vector<Look> _Looks;
    mutable size_t _NextLook = 0;
};

}  // namespace mm

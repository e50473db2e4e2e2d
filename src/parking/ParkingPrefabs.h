#pragma once
// ParkingPrefabs: turns the skins' model templates into live field objects — the model with the
// controller, the physics body and colliders, the particles and the animations the play needs.

namespace mm {

class CarTemplate;
class GameObject;
class ObstacleTemplate;
class Transform;

// A car on layer 8: kinematic body, box collider, MovableController, hit and exhaust particles.
GameObject* BuildParkingCar(const CarTemplate& model, Transform* parent);
// An obstacle on layer 9: static box collider (and the blocking collider of a moving one),
// ObstacleController with its hit animation and burst.
GameObject* BuildParkingObstacle(const ObstacleTemplate& model, Transform* parent);

}  // namespace mm

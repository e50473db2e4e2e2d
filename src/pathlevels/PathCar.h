#pragma once
// PathCar: a car of a path-drawing level. The player presses its start marker and drags over
// the ground; the finger's track is drawn as the car's line and recorded as its path. When the
// finger lifts, every car with a path drives it at the same constant speed. A car that touches
// another car or an obstacle is thrown and, after a delay, put back at its start with its path
// erased; a car that drives over a coin collects it.
//
// Car1..Car4 (Cars.h) are this behaviour with their own tags, delays and diagnostics.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"
#include "src/pathlevels/data/PathLevelGeometry.h"

#include <glm/vec3.hpp>

#include <limits>
#include <string>
#include <vector>

namespace mm {

class Camera;
class IngameUi;
class GameObject;
class LineRenderer;
class RigidBody;
class Transform;

// What tells the four car classes apart.
struct PathCarSlot {
    int number = 1;
    std::string startTag;              // the start marker under the car, "Car1Pos"
    std::string parkTag;               // its parking place, "Car1Endpos"
    float obstacleDelay = 2;           // seconds from hitting an obstacle to being back at the start
    bool isLoggingStart = false;       // logs its start angles
    bool isLoggingPathClear = false;   // logs "car1poshit" when a press clears an old path
    bool isLoggingCollisions = false;  // logs every collision as an error
    bool isLoggingResets = false;      // logs "car3reset" on every myreset()
};

class PathCar : public Component {
public:
    // Cars drive their paths at this many world units per second.
    static constexpr float kSpeed = PathLevelGeometry::kDriveSpeed;
    static constexpr float kLookSeconds = PathLevelGeometry::kLookSeconds;
    static constexpr float kCrashDelay = 2;
    // Drawn points float this far above the ground hit.
    static constexpr float kLineLift = 0.15f;

    explicit PathCar(PathCarSlot slot) : _Slot(std::move(slot)) {}

    Camera* cam = nullptr;
    std::vector<glm::vec3> linePoints;
    LineRenderer* lineRenderer1 = nullptr;
    float startWidth = 1;
    float endWidth = 1;
    float threshold = 0.001f;
    int lineCount = 0;
    Transform* mycar = nullptr;
    float mindistance = 0;
    std::vector<glm::vec3> carpos;  // the path, in driving order
    bool carmove = false;           // a stroke for this car is in progress
    // The first point of the first stroke is always accepted.
    glm::vec3 lastPos{std::numeric_limits<float>::max()};
    glm::vec3 car1startpos{0};
    RaycastHit hit;
    bool reachedEnd = true;               // points may still be added to the stroke
    std::vector<Ref<PathCar>> otherCars;  // set in the scene; the level's other cars
    IngameUi* ui = nullptr;
    glm::vec3 startrotation{0};  // local Euler angles at the start
    glm::vec3 mouseWorld{0};
    int i = 0;  // the path point the car drives to next

    const PathCarSlot& Slot() const { return _Slot; }

    void movecar1();
    void nextpos();
    void myreset();
    void AfterBlast();
    void Update1();
    void UpdateLine1();

    void Start() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    // The pointer is held: what its ray hits decides.
    void HandleHeldPointer();
    void PressStartMarker();
    // The stroke reached the parking place: its last point is the bay's centre.
    void EndInBay(const glm::vec3& bay);
    // Puts the car back at its start with the line shrunk to two vertices there.
    void ClearPath();
    // Frees the body and blasts it away from `centre`.
    static void Throw(RigidBody* body, float force, const glm::vec3& centre, float radius);
    void CollectCoin(GameObject* coin);
    // Drives towards path point `i`, passing at once the points the time already covers.
    void DriveToNextPoint();

    PathCarSlot _Slot;
    bool _IsThrown = false;  // thrown and waiting to be put back
    double _DriveClock = 0;  // game time at which the current drive step began
};

}  // namespace mm

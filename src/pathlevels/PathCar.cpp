#include "src/pathlevels/PathCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/pathlevels/AudioManager.h"
#include "src/pathlevels/FinishPoint.h"
#include "src/pathlevels/FlyingCoin.h"
#include "src/pathlevels/IngameUi.h"
#include "src/pathlevels/Obstacle.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace mm {

namespace {

// The explosion that throws a car: its own blast, and the stronger one it gives the car it hit.
constexpr float kOwnBlastForce = 10, kOwnBlastRadius = 5;
constexpr glm::vec3 kOwnBlastCentre{0, 1, 0};
constexpr float kOtherBlastForce = 200, kOtherBlastRadius = 50;
constexpr glm::vec3 kOtherBlastCentre{0, 0, 1};

bool ContainsText(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Every running animation of the level's objects: the cars' moves and the coins' spin. Objects
// kept across scenes (the loading screen, the managers) keep theirs.
void StopLevelAnimations() {
    int level = SceneManager::ActiveSceneHandle();
    for (const auto& object : World::Objects())
        if (World::SceneOf(object.get()) == level) Tweens::Kill(object->GetTransform());
}

}  // namespace

void PathCar::Start() {
    ui = World::FindObjectOfType<IngameUi>();
    mycar = GetTransform();
    cam = Camera::Main();
    car1startpos = mycar->Position();
    startrotation = mycar->LocalEulerAngles();
    ClearPath();
    if (_Slot.isLoggingStart)
        Log::Info("[Car{}] start angles {} {} {}", _Slot.number, startrotation.x, startrotation.y,
                  startrotation.z);
}

void PathCar::LateUpdate() {
    if (Input::GetPointerUp()) {
        movecar1();
        carmove = false;
    }
    if (Input::GetPointer()) HandleHeldPointer();
}

void PathCar::HandleHeldPointer() {
    if (!cam) return;
    glm::vec2 pixels = Input::PointerPosition();
    Rect viewport = cam->PixelRect();
    Ray ray = cam->ScreenPointToRay({pixels.x, viewport.y + viewport.height - pixels.y});
    if (!Physics::Raycast(ray, hit, Physics::kInfinity, Physics::kAllLayers, true) || !hit.collider) return;
    const GameObject* touched = hit.collider->GetGameObject();
    if (touched->CompareTag(_Slot.startTag)) {
        PressStartMarker();
    } else if (touched->CompareTag(_Slot.parkTag)) {
        if (!carmove || !reachedEnd) return;
        Log::Info("Endpos");
        reachedEnd = false;
        EndInBay(touched->GetTransform()->Position());
    } else if (touched->CompareTag("Ground")) {
        if (!carmove || !reachedEnd) return;
        mouseWorld = hit.point + glm::vec3(0, kLineLift, 0);
        Update1();
    }
}

void PathCar::PressStartMarker() {
    carmove = true;
    reachedEnd = true;
    for (const Ref<PathCar>& other : otherCars)
        if (PathCar* car = other.Get()) car->myreset();
    if (carpos.empty()) return;
    if (_Slot.isLoggingPathClear) Log::Info("car1poshit");
    i = 0;
    // Back at once: while the finger rests on the marker the other cars are reset every frame,
    // and each reset stops every animation of the level, a turn back over time included.
    Tweens::Kill(mycar);
    mycar->SetLocalEulerAngles(startrotation);
    mycar->SetPosition(car1startpos);
    carpos.clear();
    linePoints.clear();
    ClearPath();
}

void PathCar::EndInBay(const glm::vec3& bay) {
    // The finger reaches the bay's marker at its edge; the car drives on to the bay's centre so
    // it stands wholly inside and leaves the cell it came from free for the cars behind it.
    mouseWorld = bay + glm::vec3(0, kLineLift, 0);
    lastPos = mouseWorld;
    linePoints.push_back(mouseWorld);
    carpos.push_back(mouseWorld);
    UpdateLine1();
}

void PathCar::ClearPath() {
    if (lineRenderer1) lineRenderer1->SetPositions({car1startpos, car1startpos});
    // The line's first vertex stays at the start, so the next stroke is drawn from the car;
    // every later vertex is written afresh.
    lineCount = 1;
}

void PathCar::Update1() {
    float d = glm::distance(lastPos, mouseWorld);
    if (d <= threshold) return;
    lastPos = mouseWorld;
    if (carmove) {
        linePoints.push_back(mouseWorld);
        if (d > mindistance) carpos.push_back(mouseWorld);
    }
    UpdateLine1();
}

void PathCar::UpdateLine1() {
    if (!carmove || !lineRenderer1) return;
    lineRenderer1->startWidth = startWidth;
    lineRenderer1->endWidth = endWidth;
    int count = static_cast<int>(linePoints.size());
    lineRenderer1->SetPositionCount(count);
    for (int vertex = lineCount; vertex < count; ++vertex)
        lineRenderer1->SetPosition(vertex, linePoints[vertex]);
    lineCount = count;
}

void PathCar::movecar1() {
    _DriveClock = Time::TimeSinceStart();
    if (i < static_cast<int>(carpos.size()))
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayRotationSound();
    DriveToNextPoint();
}

void PathCar::nextpos() {
    if (i + 1 > static_cast<int>(carpos.size())) return;
    ++i;
    DriveToNextPoint();
}

void PathCar::DriveToNextPoint() {
    if (!mycar) return;
    // A step ends within a frame, and its successor only moves from the next frame on. The time
    // the last step ran over is spent on the next ones, so every car keeps exactly kSpeed however
    // finely its path was drawn (cars drawn at different finger speeds stay in step).
    double late = std::max(0.0, Time::TimeSinceStart() - _DriveClock);
    float duration = 0;
    for (; i < static_cast<int>(carpos.size()); ++i) {
        duration = glm::distance(mycar->Position(), carpos[i]) / kSpeed;
        if (late < duration) break;
        mycar->SetPosition(carpos[i]);
        late -= duration;
        _DriveClock += duration;
    }
    if (i >= static_cast<int>(carpos.size())) return;
    glm::vec3 towards = carpos[i] - mycar->Position();
    if (glm::length(towards) > 1e-4f)
        Tweens::RotateQuaternion(mycar, glm::quatLookAtLH(glm::normalize(towards), glm::vec3(0, 1, 0)),
                                 kLookSeconds);
    Tween move = Tweens::Move(mycar, carpos[i], duration).SetEase(Ease::Linear).OnComplete([this, duration] {
        _DriveClock += duration;
        nextpos();
    });
    if (late > 0) move.Goto(static_cast<float>(late), true);
}

void PathCar::myreset() {
    if (_Slot.isLoggingResets) Log::Info("car3reset");
    StopLevelAnimations();
    if (!mycar) return;
    mycar->SetLocalEulerAngles(startrotation);
    i = 0;
    mycar->SetPosition(car1startpos);
    carmove = false;
}

void PathCar::AfterBlast() {
    _IsThrown = false;
    i = 0;
    if (!mycar) return;
    Tweens::Kill(mycar);
    mycar->SetLocalEulerAngles(startrotation);
    mycar->SetPosition(car1startpos);
    if (RigidBody* body = GetComponent<RigidBody>()) {
        body->SetConstraints(RigidBodyConstraints::FreezeAll);
        body->SetVelocity(glm::vec3(0));
        body->SetAngularVelocity(glm::vec3(0));
    }
    carpos.clear();
    linePoints.clear();
    ClearPath();
    if (auto* obstacle = World::FindObjectOfType<Bayward::Obstacle>()) obstacle->resetmyobstacleposition();
}

void PathCar::Throw(RigidBody* body, float force, const glm::vec3& centre, float radius) {
    if (!body) return;
    body->SetConstraints(RigidBodyConstraints::None);
    body->AddExplosionForce(force, centre, radius);
}

void PathCar::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other) return;
    if (_Slot.isLoggingCollisions) {
        Log::Error("[Car{}] collision with {}", _Slot.number, other->Name());
        Log::Error("OnCollisionEnter car 1");
    }
    const std::string& tag = other->Tag();
    bool isCar = ContainsText(tag, "car") && !other->GetComponent<FinishPoint>();
    bool isObstacle = tag == "Obstacles" && !ContainsText(GetGameObject()->Name(), "Truck");
    if (isCar || isObstacle) {
        // One throw at a time: the bounces of a flying car do not restart its delay.
        if (_IsThrown) return;
        _IsThrown = true;
        RigidBody* own = GetComponent<RigidBody>();
        Throw(own, kOwnBlastForce, kOwnBlastCentre, kOwnBlastRadius);
        if (isCar) Throw(collision.rigidBody, kOtherBlastForce, kOtherBlastCentre, kOtherBlastRadius);
        StopLevelAnimations();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayLevelFail();
        Invoke([this] { AfterBlast(); }, isCar ? kCrashDelay : _Slot.obstacleDelay);
    } else if (tag == "Coin") {
        CollectCoin(other);
    }
}

void PathCar::CollectCoin(GameObject* coin) {
    // A coin already on its way to the counter was counted by the car that touched it first.
    if (coin->GetComponent<COINS>()) return;
    coin->AddComponent<COINS>();
    GameObject::Destroy(coin, 2);
    if (ui) ui->AddCoin();
    if (AudioManager* audio = AudioManager::Instance()) audio->CoinSOUND();
}

}  // namespace mm

#include "scenes/pathlevels/PathLevelScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/pathlevels/PathLevelArt.h"
#include "scenes/pathlevels/PathLevelHud.h"
#include "src/ads/UIAdCard.h"
#include "src/art/CarModel.h"
#include "src/pathlevels/AudioManager.h"
#include "src/pathlevels/Cars.h"
#include "src/pathlevels/FinishPoint.h"
#include "src/pathlevels/IngameUi.h"
#include "src/pathlevels/LotCameraFit.h"
#include "src/pathlevels/Obstacle.h"
#include "src/pathlevels/YardGameManager.h"
#include "src/pathlevels/data/PathLevelData.h"
#include "src/pathlevels/data/PathLevelGeometry.h"

#include <fmt/format.h>

namespace mm {

namespace {

// The lot's size before the level manager widens it to cover the grid and a margin.
constexpr float kLotWidth = 6, kLotDepth = 10;
// Stroke points closer than this to the last one are drawn but not driven.
constexpr float kMinDistance = 0.05f;
constexpr float kLineWidth = 0.32f;
// How high the cars and barriers on the grid reach.
constexpr float kStandingHeight = 0.8f;
// A start marker encloses its car's collider, so a press anywhere on the car lands on the
// marker; a parking place's marker encloses its finish point for the same reason. Both stay
// low: under the tilted camera a tall one would hide the cell behind it from the finger.
constexpr glm::vec3 kStartMarkerSize{1.3f, 0.9f, 1.3f};
constexpr glm::vec3 kParkMarkerSize{0.7f, 0.5f, 0.7f};
constexpr glm::vec3 kFinishSize{0.5f, 0.4f, 0.5f};
constexpr glm::vec3 kCoinSize{0.64f, 0.4f, 0.64f};

GameObject* MakeLevelObject(const std::string& name, const std::string& tag, const glm::vec3& position,
                            Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetTag(tag);
    object->GetTransform()->SetPosition(position);
    return object;
}

MeshRenderer* AddLevelMesh(GameObject* object, std::shared_ptr<Mesh> mesh) {
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    return renderer;
}

BoxCollider* AddLevelBox(GameObject* object, const glm::vec3& size, bool isTrigger) {
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter({0, size.y / 2, 0});
    box->SetIsTrigger(isTrigger);
    return box;
}

Camera* BuildLevelCameraAndLight() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->farClipPlane = 100;
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->GetTransform()->SetEulerAngles({55, 25, 0});
    return camera;
}

// The camera keeps the level's grid, and what stands on it, clear of the interface.
void FitLotBetweenBars(Camera* camera, const PathLevelData& level, const PathLevelHud& hud) {
    auto* fit = camera->GetGameObject()->AddComponent<LotCameraFit>();
    const glm::vec3 first = level.CellCentre({0, 0});
    const glm::vec3 last = level.CellCentre({level.columns - 1, level.rows - 1});
    fit->lotCentre = (first + last) / 2.f;
    fit->lotSize = glm::vec2(level.columns, level.rows) * PathLevelData::kCellSize;
    fit->lotHeight = kStandingHeight;
    fit->topBar = hud.topBar;
    for (RectTransform* part : hud.bottomBar) fit->bottomBar.emplace_back(part);
}

void BuildLot(const PathLevelData& level) {
    GameObject* ground = MakeLevelObject("Ground", "Ground", {0, 0, PathLevelData::kCentreZ});
    AddLevelMesh(ground, PathLevelArt::Lot(kLotWidth, kLotDepth));
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({kLotWidth, 0.1f, kLotDepth});
    box->SetCenter({0, -0.05f, 0});
    AddLevelMesh(MakeLevelObject("Cell Lines", "Untagged", glm::vec3(0)), PathLevelArt::CellLines(level));
}

PathCar* BuildCar(const PathLevelData& level, const PathLevelCar& data, Transform* root) {
    const Color color = PathLevelArt::SlotColor(data.slot);
    const std::string carTag = fmt::format("car{}", data.slot);
    glm::vec3 start = level.CellCentre(data.start), park = level.CellCentre(data.park);

    GameObject* marker =
        MakeLevelObject(fmt::format("Car{}Pos", data.slot), fmt::format("Car{}Pos", data.slot), start, root);
    AddLevelMesh(marker, PathLevelArt::StartRing(color));
    AddLevelBox(marker, kStartMarkerSize, true);

    GameObject* bay = MakeLevelObject(fmt::format("Car{}Endpos", data.slot),
                                      fmt::format("Car{}Endpos", data.slot), park, root);
    AddLevelMesh(bay, PathLevelArt::BayFrame(color));
    AddLevelBox(bay, kParkMarkerSize, true);
    // The finish point carries its car's tag; its pad lights up in the car's colour.
    GameObject* finish = MakeLevelObject(fmt::format("Finish Point {}", data.slot), carTag, park, root);
    auto* point = finish->AddComponent<FinishPoint>();
    point->color = Material::Create(color);
    point->Black = Material::Create(FinishPoint::kEmptyColor);
    point->Black->isLit = false;
    AddLevelMesh(finish, PathLevelArt::BayPad())->material = point->Black;
    AddLevelBox(finish, kFinishSize, true);

    std::string name = fmt::format("{} {}", data.isTruck ? "Truck" : "Car", data.slot);
    GameObject* car = MakeLevelObject(name, carTag, start + glm::vec3(0, PathCar::kLineLift, 0), root);
    car->SetActive(false);
    car->GetTransform()->SetEulerAngles({0, static_cast<float>(data.heading), 0});
    car->GetTransform()->SetLocalScale(glm::vec3(PathLevelGeometry::kCarScale));
    CarStyle style = CarStyle::ForLevel(data.model);
    style.palette.body = color;
    AddLevelMesh(car, BuildCarMesh(style));
    auto* body = car->AddComponent<RigidBody>();
    body->SetConstraints(RigidBodyConstraints::FreezeAll);
    AddLevelBox(car, PathLevelGeometry::kCarCollider, false);
    auto* line = car->AddComponent<LineRenderer>();
    line->startColor = line->endColor = color;
    PathCar* driver = AddPathCar(car, data.slot);
    driver->lineRenderer1 = line;
    driver->mindistance = kMinDistance;
    driver->startWidth = driver->endWidth = kLineWidth;
    car->SetActive(true);
    return driver;
}

void BuildObstacle(const PathLevelData& level, PathCell cell, Transform* root) {
    GameObject* obstacle = MakeLevelObject("Obstacle", "Obstacles", level.CellCentre(cell), root);
    AddLevelMesh(obstacle, PathLevelArt::Barrier());
    AddLevelBox(obstacle, PathLevelGeometry::kObstacleSize, false);
    obstacle->AddComponent<Bayward::Obstacle>();
}

void BuildCoin(const PathLevelData& level, PathCell cell, Transform* root) {
    GameObject* coin = MakeLevelObject("Coin", "Coin", level.CellCentre(cell), root);
    AddLevelMesh(coin, PathLevelArt::Coin());
    coin->AddComponent<RigidBody>()->SetIsKinematic(true);
    AddLevelBox(coin, kCoinSize, false)->SetCenter({0, 0.45f, 0});
}

// The trigger that counts collected coins where they fly to, behind the HUD's counter. Coins
// fly to its very centre, so it can be small: near the camera a large one would catch presses
// meant for the cars in the top row.
Transform* BuildCoinsGather() {
    GameObject* gather = MakeLevelObject("Coins Gather", "Coin", glm::vec3(0));
    auto* box = gather->AddComponent<BoxCollider>();
    box->SetSize(glm::vec3(0.1f));
    box->SetIsTrigger(true);
    return gather->GetTransform();
}

void BuildLevelContent(const PathLevelData& level) {
    Transform* root = GameObject::Create("Level")->GetTransform();
    std::vector<PathCar*> cars;
    for (const PathLevelCar& car : level.cars) cars.push_back(BuildCar(level, car, root));
    for (PathCar* car : cars)
        for (PathCar* other : cars)
            if (other != car) car->otherCars.emplace_back(other);
    for (PathCell cell : level.obstacles) BuildObstacle(level, cell, root);
    for (PathCell cell : level.coins) BuildCoin(level, cell, root);
}

}  // namespace

void BuildPathLevelScene(int number) {
    UIAdCard::SetPlayedPart(GamePart::PathLevels);
    Camera* camera = BuildLevelCameraAndLight();
    GameObject* audio = GameObject::Create("AudioManager");
    audio->AddComponent<AudioManager>();

    std::string path = Application::AssetsPath() + "/pathlevels/" + PathLevelFileName(number);
    PathLevelLoad load = LoadPathLevel(path);
    if (!load.level) Log::Error("[Path Level] {}", load.error);
    // Without its data the level shows an empty lot; the HUD still leads back.
    const PathLevelData level = load.level.value_or(PathLevelData{});
    BuildLot(level);
    if (load.level) BuildLevelContent(level);
    PathLevelHud hud = BuildPathLevelHud();
    FitLotBetweenBars(camera, level, hud);
    IngameUi* ui = hud.ui;
    ui->coinsGather = BuildCoinsGather();
    ui->environment = [] { AddLevelMesh(GameObject::Create("Environment"), PathLevelArt::Surroundings()); };
    // Last: the manager finds the ground as it wakes.
    GameObject::Create("Game Manager")->AddComponent<_YARD_TRAINER::_GameManager>();
}

}  // namespace mm

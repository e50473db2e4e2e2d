/*
 * Builds the whole field of one skin out of game objects and meshes made in code, coloured by the
 * skin's look. Each builder makes one group (ground, roads, scenery, props, panels) under the root
 * and stores what must be moved or changed later in EnvironmentController or in one of the two
 * panel components. Pieces are modelled around their own origins, many as unit strips, because the
 * layout places and stretches them to fit the level. The root stays inactive until all groups are
 * done, and some groups rely on nodes that earlier ones stored.
 */
#include "scenes/parking/ParkingEnvironment.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "src/parking/Animator.h"
#include "src/parking/EnvironmentController.h"
#include "src/parking/EnvironmentProp.h"
#include "src/parking/EnvironmentStartPanel.h"
#include "src/parking/EnvironmentWinPanel.h"
#include "src/parking/KerbStones.h"
#include "src/parking/ParkingLayers.h"
#include "src/parkingdata/EnvironmentSkinProduct.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mm {
// File-local helpers, named so that a unity build keeps them apart from other scenes' helpers.
namespace parking_environment {

// Far enough that a road or a lawn never ends in view, whatever the field's size.
constexpr float kReach = 200;
// The width of every road. The scenery offsets below follow from it: 4.75 is this plus a gap of
// 0.25, and 4.85 puts a kerb 0.1 further in. Those two are written out as numbers, so a new width
// means changing them as well.
constexpr float kRoad = 4.5f;
// How far a lawn runs away from its road; along the road it uses kReach.
constexpr float kLawnDepth = 60;
// Every other kerb stone: the red of a kerb that may be driven over.
constexpr Color kKerbStripe = Color::Hex(0xD8483B);

// Position and yaw (in degrees) are in the parent's frame, so a node under a turned block turns
// with it.
Transform* MakeNode(const std::string& name, Transform* parent, glm::vec3 position = glm::vec3(0),
                    float yaw = 0) {
    Transform* node = GameObject::Create(name, parent)->GetTransform();
    node->SetLocalPosition(position);
    node->SetLocalEulerAngles({0, yaw, 0});
    return node;
}

// Returns the renderer so that the caller can still change its shadows or material.
MeshRenderer* AddMesh(Transform* node, std::shared_ptr<Mesh> mesh) {
    MeshRenderer* renderer = node->GetGameObject()->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    return renderer;
}

glm::mat4 At(glm::vec3 position) {
    return glm::translate(glm::mat4(1), position);
}

// A flat rectangle on the ground between two corners (x, z) of the node's frame.
void AddGround(Mesh& mesh, glm::vec2 from, glm::vec2 to, float y, const Color& color) {
    // The corners may come in either order, since the size is absolute and the centre is their
    // mean: {-1, -1} to {0, 0} gives a 1 by 1 plane centred on (-0.5, -0.5). The y of each vec2 is
    // the z of the ground.
    const glm::vec2 size = glm::abs(to - from), center = (from + to) * 0.5f;
    mesh.Append(*Mesh::Plane(size, color), At({center.x, y, center.y}));
}

// Call it after the last Append: it marks the mesh as changed once, when all its parts are in.
std::shared_ptr<Mesh> Finished(std::shared_ptr<Mesh> mesh) {
    mesh->MarkChanged();
    return mesh;
}

// A road strip with dashes along its middle.
std::shared_ptr<Mesh> RoadMesh(glm::vec2 from, glm::vec2 to, bool isAlongX, float y,
                               const EnvironmentLook& look) {
    auto mesh = std::make_shared<Mesh>();
    AddGround(*mesh, from, to, y, look.road);
    // Sorted corners let the rest count upwards from `start` to `end`, whichever corner was given
    // first. For the top road `start` is -4.5, `end` 200 and `middle` 2.25.
    const glm::vec2 lo = glm::min(from, to), hi = glm::max(from, to);
    const float middle = isAlongX ? (lo.y + hi.y) / 2 : (lo.x + hi.x) / 2;
    const float start = isAlongX ? lo.x : lo.y, end = isAlongX ? hi.x : hi.y;
    // Dashes are 1 long and begin every 2.2, leaving gaps of 1.2. On the top road the first runs
    // from -3.5 to -2.5 and the next starts at -1.3. The test on `at + 1` keeps a dash from
    // sticking out past the road's end.
    for (float at = start + 1; at + 1 < end; at += 2.2f) {
        const glm::vec2 a = isAlongX ? glm::vec2(at, middle - 0.07f) : glm::vec2(middle - 0.07f, at);
        const glm::vec2 b = isAlongX ? glm::vec2(at + 1, middle + 0.07f) : glm::vec2(middle + 0.07f, at + 1);
        // Raised a little above the asphalt; at the same height the two surfaces would flicker
        // through each other.
        AddGround(*mesh, a, b, y + 0.003f, look.roadMarking);
    }
    return Finished(mesh);
}

// A road piece whose trigger the leaving cars enter, with the end point they drive to.
Transform* MakeRoad(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                    glm::vec3 triggerCenter, glm::vec3 triggerSize, glm::vec3 endPoint,
                    Transform*& endPointOut) {
    // `endPointOut` is a reference to the controller's own field, filled here. The end point is a
    // child of the road, so it follows when the road is moved.
    Transform* road = MakeNode(name, parent);
    AddMesh(road, std::move(mesh))->isCastingShadows = false;
    BoxCollider* trigger = road->GetGameObject()->AddComponent<BoxCollider>();
    // A trigger reports the cars that enter it without stopping them.
    trigger->SetIsTrigger(true);
    trigger->SetCenter(triggerCenter);
    trigger->SetSize(triggerSize);
    endPointOut = MakeNode(name + " End Point", road, endPoint);
    return road;
}

void BuildRoads(EnvironmentController* environment, Transform* root, Transform* left,
                const EnvironmentLook& look) {
    // Across a road the trigger is 1 wide and centred 0.6 from the field's side, so it covers 0.1
    // to 1.1 and doesn't touch the edge. Along the top road its centre is 100.25 and its size
    // 199.5, so it covers 0.5 to 200 and leaves the corner free. The right and bottom roads mirror
    // these numbers.
    const float trigger = 1, inset = 0.5f, depth = 0.6f;
    // Each end point lies at the far end of its strip, in the middle of the road. Together they
    // lead clockwise as seen from above: left road up, top road right, right road down, bottom
    // road left.
    environment->topRoad =
        MakeRoad("Top Road", root, RoadMesh({-kRoad, 0}, {kReach, kRoad}, true, 0.004f, look),
                 {(kReach + inset) / 2, 0.5f, depth}, {kReach - inset, 1, trigger}, {kReach, 0, kRoad / 2},
                 environment->topRoadEndPoint);
    environment->rightRoad =
        MakeRoad("Right Road", root, RoadMesh({0, -kReach}, {kRoad, 0}, false, 0.004f, look),
                 {depth, 0.5f, -(kReach + inset) / 2}, {trigger, 1, kReach - inset}, {kRoad / 2, 0, -kReach},
                 environment->rightRoadEndPoint);
    environment->bottomRoad =
        MakeRoad("Bottom Road", root, RoadMesh({-kReach, -kRoad}, {0, 0}, true, 0.004f, look),
                 {-(kReach + inset) / 2, 0.5f, -depth}, {kReach - inset, 1, trigger},
                 {-kReach, 0, -kRoad / 2}, environment->bottomRoadEndPoint);
    // The left side of the field never moves: its road belongs to the fixed left scenery.
    environment->leftRoad = MakeRoad(
        "Left Road", left, RoadMesh({-kRoad, -kReach}, {0, kReach}, false, 0.002f, look), {-depth, 0.5f, 0},
        {trigger, 1, 2 * kReach}, {-kRoad / 2, 0, kReach}, environment->leftOutRoadEndPoint);
    // Moves the strip to -4.75 to -0.25, so its outer side meets the left lawn, which ends at
    // -kRoad - 0.25. Its surface height of 0.002 against 0.004 keeps it from flickering where it
    // meets another road.
    environment->leftRoad->SetLocalPosition({-0.25f, 0, 0});
}

// A kerb one unit long along its x axis; the layout stretches it along its side and the
// controller cuts it into stones for that length.
Transform* MakeBorder(const std::string& name, Transform* parent, glm::vec3 position,
                      const EnvironmentLook& look) {
    // The yaw of 90 turns the kerb's length from x to z, along the side of its block. The top kerb
    // runs along x and has this turn taken back by BuildScenery.
    Transform* border = MakeNode(name, parent, position, 90);
    AddMesh(border, BuildKerbStones(1, look.border, kKerbStripe));
    return border;
}

void AddTree(Mesh& mesh, glm::vec3 at, float height, const EnvironmentLook& look) {
    mesh.Append(*Mesh::Cylinder(0.12f, height * 0.4f, 8, Color::Hex(0x7A5230)),
                At(at + glm::vec3(0, height * 0.2f, 0)));
    mesh.Append(*Mesh::Cylinder(height * 0.28f, height * 0.45f, 8, look.sceneryDetail),
                At(at + glm::vec3(0, height * 0.6f, 0)));
    mesh.Append(*Mesh::Cylinder(height * 0.18f, height * 0.3f, 8, look.sceneryDetail),
                At(at + glm::vec3(0, height * 0.9f, 0)));
}

// `at` is the middle of the house's foot, so the walls are lifted by half their height. The roof
// sticks out 0.15 on each side and sinks slightly into the walls, which hides the seam.
void AddHouse(Mesh& mesh, glm::vec3 at, glm::vec3 size, const Color& wall, const Color& roof) {
    mesh.Append(*Mesh::Box(size, wall), At(at + glm::vec3(0, size.y / 2, 0)));
    mesh.Append(*Mesh::Box({size.x + 0.3f, 0.25f, size.z + 0.3f}, roof),
                At(at + glm::vec3(0, size.y + 0.12f, 0)));
    // Windows go on the -z wall only, which in the top block faces the field and the camera. A
    // house 2.6 wide gets them at -0.7 and 0.2; the next, at 1.1, would pass the limit of 1.0. A
    // house 3 wide gets three.
    for (float x = -size.x / 2 + 0.6f; x < size.x / 2 - 0.3f; x += 0.9f)
        mesh.Append(*Mesh::Box({0.45f, 0.5f, 0.05f}, Color::Hex(0xBFE3F7)),
                    At(at + glm::vec3(x, size.y * 0.55f, -size.z / 2 - 0.02f)));
}

// A lawn with trees and houses between two corners of `block`'s frame.
void BuildLawn(Transform* block, glm::vec2 from, glm::vec2 to, const std::vector<glm::vec3>& trees,
               const std::vector<std::pair<glm::vec3, glm::vec3>>& houses, const EnvironmentLook& look) {
    auto mesh = std::make_shared<Mesh>();
    // Below the ground strips at 0 and the roads above them, so the lawn never covers either where
    // they overlap.
    AddGround(*mesh, from, to, -0.01f, look.sceneryBase);
    // A tree's y is its height, not a position: {-6, 1.6, 2} stands on the ground at x -6, z 2 and
    // is 1.6 tall.
    for (const glm::vec3& tree : trees) AddTree(*mesh, glm::vec3(tree.x, 0, tree.z), tree.y, look);
    for (const auto& [at, size] : houses)
        AddHouse(*mesh, at, size, Color::Hex(0xF1E4D3), Color::Hex(0xC2564A));
    AddMesh(MakeNode("Lawn", block), Finished(mesh));
}

void BuildScenery(EnvironmentController* environment, Transform* root, Transform* left,
                  const EnvironmentLook& look) {
    environment->leftEnvironment = left;
    // The lawn's inner edge is the outer edge of the shifted left road, -4.75. This block's origin
    // is at the field's side, while the other three have theirs beyond the road.
    BuildLawn(left, {-kRoad - 0.25f - kLawnDepth, -kReach}, {-kRoad - 0.25f, kReach},
              {{-6, 1.6f, 2}, {-7.5f, 1.3f, 6}, {-6.2f, 1.8f, 11}}, {}, look);
    environment->leftBorder = MakeBorder("Left Border", left, {-0.15f, 0, 0}, look);

    // The top block starts at the top road's far edge (its origin sits 4.75 beyond the field).
    Transform* top = environment->topEnvironment = MakeNode("Top Environment", root);
    // Starting at -0.25 from an origin 4.75 beyond the field puts the lawn's edge at 4.5, exactly
    // where the road ends.
    BuildLawn(top, {-kReach, -0.25f}, {kReach, kLawnDepth},
              {{-3.8f, 1.7f, 1.6f},
               {0.8f, 1.4f, 4.6f},
               {4.6f, 1.9f, 1.5f},
               {9.5f, 1.6f, 2.2f},
               {12.5f, 2, 5},
               {-6.5f, 1.5f, 5.5f}},
              {{{2.2f, 0, 1.8f}, {2.2f, 1.8f, 1.6f}},
               {{7, 0, 2.4f}, {2.6f, 2.4f, 2}},
               {{-1.3f, 0, 7}, {3, 3, 2.4f}}},
              look);
    // From the same origin, -4.85 lands the kerb 0.1 inside the field's edge. The right and bottom
    // kerbs use 4.85 because their blocks are turned and their positive x points back to the
    // field.
    environment->topBorder = MakeBorder("Top Border", top, {0, 0, -4.85f}, look);
    environment->topBorder->SetLocalEulerAngles(glm::vec3(0));

    // Turned half round: its local x runs away from the field to the right.
    Transform* right = environment->rightEnvironment = MakeNode("Right Environment", root, glm::vec3(0), 180);
    // The half turn sends local (x, z) to (-x, -z), so the lawn's negative x lies to the right of
    // the road. The tree at (-2, 3) ends up 2 to the right and 3 down.
    BuildLawn(right, {-kLawnDepth, -0.25f}, {0.25f, kReach}, {{-2, 1.6f, 3}, {-3, 1.3f, 8}}, {}, look);
    environment->rightBorder = MakeBorder("Right Border", right, {4.85f, 0, 0}, look);

    // Turned a quarter: its local x runs down the screen, its local z to the left.
    Transform* bottom = environment->bottomEnvironment =
        MakeNode("Bottom Environment", root, glm::vec3(0), 270);
    // The quarter turn sends local (x, z) to (-z, x): negative x is down the screen and positive z
    // is to the left. The tree at (-2, 2) ends up 2 to the left and 2 down. The kerb's own 90
    // completes the full circle, so it runs along x.
    BuildLawn(bottom, {-kLawnDepth, -0.25f}, {0.25f, kReach}, {{-2, 1.5f, 2}, {-2.5f, 1.7f, 8}}, {}, look);
    environment->bottomBorder = MakeBorder("Bottom Border", bottom, {4.85f, 0, 0}, look);
}

void BuildGround(EnvironmentController* environment, Transform* root, const EnvironmentLook& look) {
    // Unit strips the layout stretches: the bottom one hangs from its top-right corner, the
    // others from their bottom-left corner.
    auto strip = [&](const std::string& name, glm::vec2 from, glm::vec2 to) {
        Transform* node = MakeNode(name, root);
        auto mesh = std::make_shared<Mesh>();
        AddGround(*mesh, from, to, 0, look.ground);
        AddMesh(node, Finished(mesh))->isCastingShadows = false;
        return node;
    };
    // Scaling works from the node's origin, so the corner that lies on it stays put. This strip
    // grows left and down, the other two right and up.
    environment->bottomParking = strip("Bottom Parking", {-1, -1}, {0, 0});
    environment->middleParking = strip("Middle Parking", {0, 0}, {1, 1});
    environment->topParking = strip("Top Parking", {0, 0}, {1, 1});

    Transform* pattern = MakeNode("Parking Pattern", root);
    // The mesh starts empty; the renderer is kept in the controller so that the bay lines can be
    // drawn for a level. The lines' colour sits in the material, so it needs no say in the mesh.
    MeshRenderer* renderer = AddMesh(pattern, std::make_shared<Mesh>());
    renderer->material->color = look.bayLines;
    renderer->material->isLit = false;
    renderer->material->isTransparent = true;
    environment->parkingPattern = renderer;
    environment->parkingPatternMaterial = renderer->material;
}

// The floor the win's coins land on, just under the ground.
void BuildFloor(Transform* root) {
    Transform* floor = MakeNode("Floor", root);
    floor->GetGameObject()->SetTag(ParkingLayers::kFloorTag);
    BoxCollider* collider = floor->GetGameObject()->AddComponent<BoxCollider>();
    // The box is 1 high around -0.52, so its top is at -0.02, below the lawn as well. It has no
    // renderer and is only there for physics.
    collider->SetCenter({0, -0.52f, 0});
    collider->SetSize({2 * kReach, 1, 2 * kReach});
}

void BuildCoinsGatherPoint(EnvironmentController* environment, Transform* root) {
    Transform* point = MakeNode("Coins Gather Point", root);
    point->GetGameObject()->SetTag(ParkingLayers::kCoinsGatherPointTag);
    SphereCollider* trigger = point->GetGameObject()->AddComponent<SphereCollider>();
    // Coins pass into it instead of bouncing off. The tag marks the object, and the controller
    // keeps the trigger itself.
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.6f);
    environment->coinsGatherTrigger = trigger;
}

// ---- Props ----

Transform* MakeProp(const std::string& name, Transform* parent, glm::vec3 position, glm::vec3 colliderSize) {
    // Layer and collider belong to the prop's root, while the clips move child nodes, so the
    // pressed area stays still during an animation. The box is raised by half its height to stand
    // on the prop's foot.
    Transform* prop = MakeNode(name, parent, position);
    prop->GetGameObject()->SetLayer(ParkingLayers::kProps);
    BoxCollider* collider = prop->GetGameObject()->AddComponent<BoxCollider>();
    collider->SetCenter({0, colliderSize.y / 2, 0});
    collider->SetSize(colliderSize);
    return prop;
}

Transform* MakePart(const std::string& name, Transform* parent, glm::vec3 position,
                    std::shared_ptr<Mesh> mesh) {
    // A null mesh gives a bare node, used as a pivot for the parts hung under it.
    Transform* part = MakeNode(name, parent, position);
    if (mesh) AddMesh(part, std::move(mesh));
    return part;
}

AnimatorPose Pose(glm::vec3 position, glm::vec3 euler, float seconds, Ease ease = Ease::InOutSine) {
    return {position, euler, glm::vec3(1), seconds, ease};
}

// The parts hang under an empty body at the pole's foot, because a turn goes about the node's
// origin: turning the pole itself would swing it about its middle. The lamps are children of the
// head and sway along.
void BuildTrafficLight(Transform* parent, glm::vec3 position) {
    Transform* prop = MakeProp("Traffic Light", parent, position, {0.8f, 3.2f, 0.8f});
    // The body sways about the pole's foot.
    Transform* body = MakePart("Body", prop, glm::vec3(0), nullptr);
    MakePart("Pole", body, {0, 1.2f, 0}, Mesh::Cylinder(0.07f, 2.4f, 8, Color::Hex(0x3A3F47)));
    Transform* head =
        MakePart("Head", body, {0, 2.5f, 0}, Mesh::Box({0.42f, 1.05f, 0.3f}, Color::Hex(0x23272E)));
    auto* light = prop->GetGameObject()->AddComponent<TrafficLight>();
    const Color colors[] = {Color::Hex(0xFF4B3E), Color::Hex(0xFFC83D), Color::Hex(0x45D36B)};
    // Pointers to the component's fields, in the order top, middle, bottom, let one loop build all
    // three lamps. The colours must keep the same order.
    Ref<GameObject>* colored[] = {&light->topColoredLight, &light->middleColoredLight,
                                  &light->bottomColoredLight};
    Ref<GameObject>* gray[] = {&light->topGrayLight, &light->middleGrayLight, &light->bottomGrayLight};
    for (int i = 0; i < 3; ++i) {
        // Gives heights of 0.32, 0 and -0.32 about the head's centre. The head's front is at
        // -0.15, so a lamp centred on -0.16 stands out towards the camera.
        const glm::vec3 at{0, 0.32f - 0.32f * i, -0.16f};
        auto lamp = Mesh::Box({0.22f, 0.22f, 0.04f}, colors[i]);
        *colored[i] = MakePart("Light", head, at, lamp)->GetGameObject();
        MeshRenderer* glow = (*colored[i])->GetComponent<MeshRenderer>();
        // Unlit, so the lamp shows its full colour even in shadow.
        glow->material->isLit = false;
        GameObject* off =
            MakePart("Light Off", head, at, Mesh::Box({0.22f, 0.22f, 0.04f}, Color::Hex(0x555B66)))
                ->GetGameObject();
        // The grey lamp takes up the same place as the coloured one, so only one of a pair should
        // be active. All three lamps start coloured.
        off->SetActive(false);
        *gray[i] = off;
    }
    auto* animator = prop->GetGameObject()->AddComponent<Animator>();
    // Both sway clips end on the zero pose, so the light stands upright again after each one.
    animator->AddClip(TrafficLight::kSlightRotationTrigger,
                      {body, {Pose({}, {0, 0, 4}, 0.4f), Pose({}, {0, 0, -3}, 0.6f), Pose({}, {}, 0.5f)}});
    animator->AddClip(TrafficLight::kTapRotationTrigger,
                      {body,
                       {Pose({}, {-10, 0, 12}, 0.15f, Ease::OutQuad), Pose({}, {6, 0, -8}, 0.3f),
                        Pose({}, {-2, 0, 3}, 0.3f), Pose({}, {}, 0.3f)}});
    light->animator = animator;
}

std::shared_ptr<Mesh> ArrowMesh(const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    // The arrow points along +x. The shaft ends at 0.17 and the head begins at 0.15, so the two
    // boxes join without a gap.
    mesh->Append(*Mesh::Box({0.5f, 0.14f, 0.05f}, color), At({-0.08f, 0, 0}));
    mesh->Append(*Mesh::Box({0.2f, 0.3f, 0.05f}, color), At({0.25f, 0, 0}));
    return Finished(mesh);
}

// The arrows are separate nodes in front of the board, so that each can have its own clip. The
// lower two slide and come back. The top one's four clips end at -90, -180, -270 and -360 degrees,
// so they make a full turn when played in order, and kTopArrowTriggers needs an entry for each.
void BuildArrowSign(Transform* parent, glm::vec3 position) {
    Transform* prop = MakeProp("Arrow Sign", parent, position, {1.4f, 2.6f, 0.6f});
    MakePart("Post", prop, {0, 0.9f, 0}, Mesh::Cylinder(0.06f, 1.8f, 8, Color::Hex(0x9AA1AD)));
    MakePart("Board", prop, {0, 1.9f, 0}, Mesh::Box({1.2f, 1.1f, 0.06f}, Color::Hex(0x2C6FD1)));
    const Color white = Color::Hex(0xF4F6FB);
    Transform* topArrow = MakePart("Top Arrow", prop, {0, 2.2f, -0.05f}, ArrowMesh(white));
    Transform* middleArrow = MakePart("Middle Arrow", prop, {0, 1.9f, -0.05f}, ArrowMesh(white));
    Transform* bottomArrow = MakePart("Bottom Arrow", prop, {0, 1.6f, -0.05f}, ArrowMesh(white));
    auto* sign = prop->GetGameObject()->AddComponent<ArrowSign>();
    auto* animator = prop->GetGameObject()->AddComponent<Animator>();
    auto slide = [](Transform* arrow) {
        return AnimatorClip{
            arrow, {Pose({0.2f, 0, 0}, {}, 0.25f), Pose({-0.1f, 0, 0}, {}, 0.25f), Pose({}, {}, 0.2f)}};
    };
    animator->AddClip(ArrowSign::kBottomArrowTrigger, slide(bottomArrow));
    animator->AddClip(ArrowSign::kMiddleArrowTrigger, slide(middleArrow));
    // Each tap turns the top arrow a quarter further; the fourth brings it home.
    for (int i = 0; i < 4; ++i)
        animator->AddClip(ArrowSign::kTopArrowTriggers[i],
                          {topArrow, {Pose({}, {0, 0, -90.0f * (i + 1)}, 0.3f, Ease::OutBack)}});
    sign->animator = animator;
}

void BuildBuildingSign(Transform* parent, glm::vec3 position) {
    Transform* prop = MakeProp("Building Sign", parent, position, {2, 1.2f, 0.6f});
    // The node sits 0.1 up, so that the legs, 0.2 high around its origin, stand on the prop's foot
    // and the board begins where they end.
    Transform* sign = MakePart("Sign", prop, {0, 0.1f, 0}, nullptr);
    auto board = std::make_shared<Mesh>();
    board->Append(*Mesh::Box({1.8f, 0.7f, 0.08f}, Color::Hex(0xF5D547)), At({0, 0.45f, 0}));
    board->Append(*Mesh::Box({1.5f, 0.12f, 0.1f}, Color::Hex(0xC2564A)), At({0, 0.45f, -0.01f}));
    board->Append(*Mesh::Box({0.06f, 0.2f, 0.06f}, Color::Hex(0x3A3F47)), At({-0.7f, 0, 0}));
    board->Append(*Mesh::Box({0.06f, 0.2f, 0.06f}, Color::Hex(0x3A3F47)), At({0.7f, 0, 0}));
    AddMesh(sign, Finished(board));
    auto* buildingSign = prop->GetGameObject()->AddComponent<BuildingSign>();
    // Unlike the traffic light's clips, this one has no pose that leads back: the sign stays down.
    auto* animator = prop->GetGameObject()->AddComponent<Animator>();
    // It tips over the roof's edge and hangs there.
    animator->AddClip(BuildingSign::kHasFallenTrigger,
                      {sign,
                       {Pose({0, 0, -0.2f}, {-35, 0, 8}, 0.25f, Ease::InQuad),
                        Pose({0, -0.55f, -0.5f}, {-95, 0, 14}, 0.35f, Ease::OutBounce)}});
    buildingSign->animator = animator;
}

// Run after BuildScenery, which sets topEnvironment; as its children the props move with the
// block. The building sign's place is tied by hand to the house at {7, 0, 2.4}: walls 2.4 high
// plus the roof end at 2.645, hence 2.65. If that house moves or grows, the sign must follow.
void BuildProps(EnvironmentController* environment) {
    Transform* top = environment->topEnvironment;
    BuildTrafficLight(top, {-1.6f, 0, 0.6f});
    BuildArrowSign(top, {5.6f, 0, 0.9f});
    // On the roof of the large house.
    BuildBuildingSign(top, {7, 2.65f, 1.7f});
}

// ---- Panels ----

Canvas* MakeFieldCanvas(const std::string& name, Transform* parent) {
    // The canvas lies in the world with the field instead of over the screen. The CanvasGroup
    // added here is what both panels fetch afterwards, so it can't be left out.
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    object->AddComponent<CanvasGroup>();
    return canvas;
}

// The field's panels are seen, never pressed: the finger goes to the field through rays.
void NoPresses(Image* image) {
    image->SetRaycastTarget(false);
}

Text* MakeFieldLabel(Transform* parent, const std::string& name, const std::string& text, const Color& color,
                     glm::vec2 anchor) {
    // Position and size are only starting values. On the win panel several items share one anchor
    // and would lie on top of each other until they are laid out.
    Text* label = MakeLabel(parent, name, text, 60, color, anchor, {0, 0}, {100, 100});
    label->SetFont(Theme::kFontBold);
    label->SetOutline(3, Theme::kInk.WithAlpha(0.7f));
    return label;
}

// Fills the start panel's references and leaves its canvas switched off, so nothing shows until it
// is turned on. The words come from text keys and vary in length by language, so they shrink to
// fit.
void BuildStartPanel(EnvironmentStartPanel* panel, Transform* root) {
    Canvas* canvas = MakeFieldCanvas("Start Canvas", root);
    Transform* t = canvas->GetTransform();
    panel->startCanvas = canvas;
    panel->startCanvasGroup = canvas->GetComponent<CanvasGroup>();
    Image* title = MakePanel(t, "Title", {0.5f, 0.5f}, {0, 0}, {100, 50}, Theme::kSky, 40);
    title->SetBorder(Color::White(), 10);
    NoPresses(title);
    Text* name = MakeStretched(title->GetTransform(), "Title Text")->GetGameObject()->AddComponent<Text>();
    name->SetTextKey("Text_title_parking_puzzle");
    name->SetFont(Theme::kFontBold);
    name->SetAlignment(TextAlign::Center);
    name->SetOverflow(TextOverflow::ShrinkToFit);
    name->SetOutline(6, Theme::kInk.WithAlpha(0.6f));
    panel->titleImage = title;
    panel->tapToPlayText = WithTextKey(MakeFieldLabel(t, "Tap To Play", "", Color::White(), {0.5f, 0.5f}),
                                       "Text_label_parking_tap_to_play");
    panel->tapToPlayText->SetOverflow(TextOverflow::ShrinkToFit);
    canvas->GetGameObject()->SetActive(false);
}

void BuildWinPanel(EnvironmentWinPanel* panel, EnvironmentController* environment, Transform* root) {
    Canvas* canvas = MakeFieldCanvas("Win Canvas", root);
    Transform* t = canvas->GetTransform();
    panel->winCanvas = canvas;
    panel->winCanvasGroup = canvas->GetComponent<CanvasGroup>();
    panel->perfectText =
        WithTextKey(MakeFieldLabel(t, "Perfect", "", Theme::kSun, {0.5f, 1}), "Text_label_parking_perfect");
    Image* coin = MakePanel(t, "Coin", {0.5f, 1}, {0, 0}, {100, 100}, Theme::kCoin);
    coin->SetShape(ImageShape::Circle);
    coin->SetBorder(Theme::kCoinEdge, 10);
    NoPresses(coin);
    panel->coinImage = coin;
    panel->coinsText = MakeFieldLabel(t, "Coins", "", Theme::kCoin, {0.5f, 1});
    panel->coinsText->SetAlignment(TextAlign::Left);

    // Only the picture of the button: presses are taken by the box collider made further down,
    // which is a separate object.
    Image* button = MakePanel(t, "Get X3", {0.5f, 0}, {0, 0}, {100, 100}, Theme::kGrass, 40);
    button->SetBorder(Color::White(), 8);
    NoPresses(button);
    panel->getX3Button = button;
    Image* video =
        MakePanel(button->GetTransform(), "Video", {0.5f, 0.5f}, {0, 0}, {100, 100}, Color::White());
    video->SetShape(ImageShape::Circle);
    NoPresses(video);
    Text* play = MakeStretched(video->GetTransform(), "Play")->GetGameObject()->AddComponent<Text>();
    play->SetText(">");
    play->SetFont(Theme::kFontBold);
    play->SetFontSize(80);
    play->SetColor(Theme::kGrass);
    play->SetAlignment(TextAlign::Center);
    play->SetOverflow(TextOverflow::ShrinkToFit);
    panel->videoImage = video;
    panel->getX3ButtonText =
        MakeFieldLabel(button->GetTransform(), "Get X3 Text", "x3", Color::White(), {0.5f, 0.5f});
    panel->noThanksText = WithTextKey(MakeFieldLabel(t, "No Thanks", "", Color::White(), {0.5f, 0}),
                                      "Text_description_parking_go_on");
    panel->noThanksText->SetOverflow(TextOverflow::ShrinkToFit);

    // The button's collider: what the finger's ray presses (layer 10).
    GameObject* collider = GameObject::Create("Get X3 Collider", t);
    collider->SetLayer(ParkingLayers::kButtons);
    collider->SetTag(ParkingLayers::kWorldSpaceButtonTag);
    // No size is set here, so the box has to be fitted to the button's picture once that is laid
    // out.
    panel->buttonCollider = collider->AddComponent<BoxCollider>();
    // The handler holds a Ref, not a raw pointer, so a press that comes after the environment is
    // gone finds null and does nothing.
    Ref<EnvironmentController> owner = environment;
    collider->AddComponent<WorldSpaceButton>()->OnSubmit.Add([owner] {
        if (EnvironmentController* e = owner.Get()) e->GetX3Click();
    });
    // Switched off on its own besides the canvas: the button can be pressed only when both are
    // active, so the panel can be seen before it takes presses.
    collider->SetActive(false);
    canvas->GetGameObject()->SetActive(false);
}

}  // namespace parking_environment

// Returns the finished, active root under `parent`. `look` is a reference into `skin` and is used
// only during this call.
GameObject* BuildParkingEnvironment(const EnvironmentSkinProduct& skin, Transform* parent) {
    using namespace parking_environment;
    const EnvironmentLook& look = skin.look;
    if (Camera* camera = Camera::Main()) camera->backgroundColor = look.background;
    GameObject* root = GameObject::Create("Environment " + skin.productName, parent);
    // Inactive while it is being filled, so that the components don't start with half of their
    // references missing.
    root->SetActive(false);
    auto* environment = root->AddComponent<EnvironmentController>();
    // The same two colours MakeBorder uses, kept so that stones cut again for another length match
    // the first ones.
    environment->kerbStoneColor = look.border;
    environment->kerbStripeColor = kKerbStripe;
    auto* startPanel = root->AddComponent<EnvironmentStartPanel>();
    auto* winPanel = root->AddComponent<EnvironmentWinPanel>();
    Transform* t = root->GetTransform();
    // Made before the other groups because both the left road and the left scenery hang from it.
    Transform* left = MakeNode("Left Environment", t);
    BuildFloor(t);
    BuildGround(environment, t, look);
    BuildRoads(environment, t, left, look);
    BuildScenery(environment, t, left, look);
    BuildProps(environment);
    BuildCoinsGatherPoint(environment, t);
    BuildStartPanel(startPanel, t);
    BuildWinPanel(winPanel, environment, t);
    root->SetActive(true);
    return root;
}

}  // namespace mm

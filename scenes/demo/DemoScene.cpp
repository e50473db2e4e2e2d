/*
 * Builds a small 3D world and an interface panel over it, enough to exercise cameras, meshes,
 * lines, tweens, routines, text and image fills by eye. BuildWorld sets up the scene objects and
 * puts a DemoHeartbeat on the box, whose log lines show the order of lifecycle calls. BuildPanel
 * then lays out a canvas with UiFactory builders. Nothing is kept here afterwards: the objects,
 * the tween and the routine run on by themselves.
 */
#include "scenes/demo/DemoScene.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "scenes/common/UiFactory.h"

#include <cmath>
#include <memory>

namespace mm {
namespace {

// Logs its lifecycle and ticks once a second from a routine.
class DemoHeartbeat : public Component {
public:
    void Awake() override { Log::Info("[Demo] {} Awake", Name()); }
    void OnEnable() override { Log::Info("[Demo] {} OnEnable", Name()); }
    void Start() override {
        Log::Info("[Demo] {} Start", Name());
        // Started from Start, so the first beat is logged about a second after the Start line.
        StartRoutine(Beat());
    }
    void OnDisable() override { Log::Info("[Demo] {} OnDisable", Name()); }
    void OnDestroy() override {
        Log::Info("[Demo] {} OnDestroy after {} frames", Name(), Time::FrameCount());
    }

private:
    Routine Beat() {
        // The loop has no exit, but each pass suspends at co_await, so the frame goes on between
        // beats.
        for (int beat = 1;; ++beat) {
            co_await WaitForSeconds{1.0f};
            Log::Info("[Demo] beat {} at {:.2f} s", beat, Time::TimeSinceStart());
        }
    }
};

void BuildWorld() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color::Hex(0x27344F);
    cameraObject->GetTransform()->SetPosition({0, 3.5f, -7});
    cameraObject->GetTransform()->LookAt({0, 0.5f, 0});

    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->GetTransform()->SetEulerAngles({50, -30, 0});

    GameObject* box = GameObject::Create("Box");
    auto* boxRenderer = box->AddComponent<MeshRenderer>();
    boxRenderer->mesh = Mesh::Box({1.6f, 1.6f, 1.6f});
    boxRenderer->material = Material::Create(Color::Hex(0xE8553A));
    box->GetTransform()->SetPosition({0, 0.3f, 0});
    box->GetTransform()->SetEulerAngles({0, 30, 0});
    Transform* boxTransform = box->GetTransform();
    // The running angle lives outside the transform as a plain number that may pass 360. Both
    // callbacks own it through the shared pointer, so it outlives this function.
    auto angle = std::make_shared<float>(30.0f);
    // Turns the box from 30 to 390 degrees in 4 seconds, 90 degrees a second. The two ends are a
    // full turn apart and so look the same, which hides the jump at each restart; linear easing
    // keeps the speed even across it. The loop count of -1 repeats without end, so the link to the
    // box is what stops the tween before boxTransform dangles.
    Tweens::To(
        boxTransform, [angle] { return *angle; },
        [angle, boxTransform](float degrees) {
            *angle = degrees;
            boxTransform->SetEulerAngles({0, degrees, 0});
        },
        390.0f, 4.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart)
        .SetLink(box);
    box->AddComponent<DemoHeartbeat>();

    GameObject* floor = GameObject::Create("Floor");
    auto* floorRenderer = floor->AddComponent<MeshRenderer>();
    floorRenderer->mesh = Mesh::Plane({12, 12});
    floorRenderer->material = Material::Create(Color::Hex(0x3E8E5A));
    // Level with the underside of the box: 0.3 less half of its 1.6 height is -0.5.
    floor->GetTransform()->SetPosition({0, -0.5f, 0});

    GameObject* line = GameObject::Create("Line");
    auto* lineRenderer = line->AddComponent<LineRenderer>();
    lineRenderer->startWidth = 0.12f;
    lineRenderer->endWidth = 0.02f;
    lineRenderer->startColor = Color::Hex(0xF5D547);
    lineRenderer->endColor = Color::Hex(0xFFFFFF);
    // Both ends are included: 25 points, 15 degrees apart, with the last one back on the first so
    // that the ring closes. It has radius 2.6 and lies 0.05 above the floor, which keeps the two
    // surfaces from coinciding.
    for (int i = 0; i <= 24; ++i) {
        float a = i / 24.0f * 6.2832f;
        lineRenderer->AddPoint({std::cos(a) * 2.6f, -0.45f, std::sin(a) * 2.6f});
    }
}

void BuildPanel() {
    Canvas* canvas = MakeCanvas("Demo Canvas", 0);
    Transform* t = canvas->GetGameObject()->GetTransform();
    Image* panel = MakePanel(t, "Panel", {0.5f, 1}, {0, -250}, {640, 420},
                             Color::Hex(0xFFFFFF, false).WithAlpha(0.92f), 28);
    panel->SetBorder(Color::Hex(0x27344F), 4);
    Transform* p = panel->GetTransform();
    // Latin, Cyrillic, Chinese and Japanese samples, so a script the fonts cannot show is noticed
    // here.
    const char* lines[] = {"Merge Motors", "Гоночные машины", "合并汽车", "車をマージしよう"};
    for (int i = 0; i < 4; ++i)
        MakeLabel(p, "Text", lines[i], 40, Color::Hex(0x27344F), {0.5f, 1}, {0, -50.0f - i * 62}, {600, 60});

    Image* bar = MakePanel(p, "Bar Back", {0.5f, 0}, {0, 50}, {520, 36}, Color::Hex(0xD9DEE8), 18);
    // Same size and radius as the bar behind it, so at 0.65 the fill covers 338 of the 520 units
    // and the back shows through the rest.
    Image* fill =
        MakePanel(bar->GetTransform(), "Bar Fill", {0.5f, 0.5f}, {0, 0}, {520, 36}, Color::Hex(0x4CC46B), 18);
    fill->SetFilled(true);
    fill->SetFillMethod(FillMethod::Horizontal, FillOrigin::Left);
    fill->SetFillAmount(0.65f);

    Image* coin = MakePanel(t, "Coin", {0, 0}, {110, 150}, {96, 96}, Color::Hex(0xF5C542));
    coin->SetShape(ImageShape::Circle);
    coin->SetBorder(Color::Hex(0xB8860B), 6);
    Image* ring = MakePanel(t, "Ring", {1, 0}, {-110, 150}, {96, 96}, Color::Hex(0x5AA9E6));
    // For a ring the second argument is passed as 14, whereas the circles leave it at its default.
    ring->SetShape(ImageShape::Ring, 14);
    Image* radial = MakePanel(t, "Radial", {0.5f, 0}, {0, 150}, {96, 96}, Color::Hex(0xE8553A));
    radial->SetShape(ImageShape::Circle);
    radial->SetFilled(true);
    radial->SetFillMethod(FillMethod::Radial360, FillOrigin::Top);
    radial->SetFillAmount(0.7f);
}

}  // namespace

void BuildDemoScene() {
    BuildWorld();
    BuildPanel();
}

}  // namespace mm

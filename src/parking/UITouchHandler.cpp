/*
 * Turns the pointer into car swipes, prop taps and win-panel presses. Update polls the input and
 * calls OnPress, OnDrag and OnRelease in that order, so a quick tap can pass through more than one
 * of them in a frame. OnPress stores the car and the press point in dragData and sets isMouseDown;
 * OnDrag clears that flag once it sends the car, so one press sends a car at most once. While a
 * tutorial is active, it decides which swipes count.
 */
#include "src/parking/UITouchHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInput.h"
#include "src/parking/CameraController.h"
#include "src/parking/EnvironmentController.h"
#include "src/parking/EnvironmentProp.h"
#include "src/parking/EnvironmentWinPanel.h"
#include "src/parking/GameController.h"
#include "src/parking/LevelController.h"
#include "src/parking/MovableController.h"
#include "src/parking/ParkingLayers.h"
#include "src/parking/TutorialController.h"
#include "src/parking/UIController.h"

namespace mm {
namespace {

bool CastFromCamera(glm::vec2 screen, float length, int layer, RaycastHit& hit) {
    Camera* camera = CameraController::MainCamera();
    if (!camera) camera = Camera::Main();
    if (!camera) return false;
    return Physics::Raycast(camera->ScreenPointToRay(screen), hit, length, Physics::LayerBit(layer));
}

// Flips y to a lower-left origin: on a screen 1000 high, window y 100 becomes 900.
glm::vec2 ScreenFromWindow(glm::vec2 window) {
    return {window.x, Canvas::ScreenSize().y - window.y};
}

}  // namespace

void UITouchHandler::Awake() {
    Enabled = false;
    CanReplay = false;
}

void UITouchHandler::Update() {
    // A press that began on the HUD belongs to its buttons.
    if (Input::GetPointerDown()) {
        // Decided once at the press and kept until the release, so a drag that starts on a button
        // never reaches the field, even after it leaves the button.
        _IsPressOnField = !UIInput::IsPointerCaptured();
        if (_IsPressOnField) OnPress(ScreenFromWindow(Input::PointerPosition()));
    }
    if (!_IsPressOnField) return;
    if (Input::GetPointer()) OnDrag(ScreenFromWindow(Input::PointerPosition()));
    if (Input::GetPointerUp()) {
        _IsPressOnField = false;
        OnRelease(ScreenFromWindow(Input::PointerPosition()));
    }
}

void UITouchHandler::OnPress(glm::vec2 position) {
    // Stops new presses only: a car that is already picked can still be dragged, and OnRelease
    // does not test this flag.
    if (!Enabled) return;
    if (GameController::WinStage) {
        RaycastHit hit;
        if (CastFromCamera(position, Physics::kInfinity, ParkingLayers::kButtons, hit) && hit.collider &&
            hit.collider->CompareTag(ParkingLayers::kWorldSpaceButtonTag)) {
            if (auto* button = hit.collider->GetComponent<WorldSpaceButton>()) button->Submit();
            return;
        }
        if (EnvironmentController* environment = LevelController::Environment()) environment->CollectCoins();
        GameController::CalculateNextLevel(true);
    }
    // There is no return here, so the press that starts the level can also pick a car.
    if (GameController::StartStage) GameController::StartGame();
    RaycastHit hit;
    if (!CastFromCamera(position, kCarRayLength, ParkingLayers::kCars, hit) || !hit.collider) return;
    MovableController* car = hit.collider->GetGameObject()->GetComponentInParent<MovableController>();
    if (!car || !car->IsInteractable) return;
    isMouseDown = true;
    dragData = {car, position};
}

void UITouchHandler::OnDrag(glm::vec2 position) {
    if (!isMouseDown) return;
    MovableController* car = dragData.Movable.Get();
    // The car can be destroyed between the press and this frame; the drag is then dropped.
    if (!car) {
        isMouseDown = false;
        return;
    }
    // Press minus current, so the vector points against the finger: from (100, 100) to (160, 100)
    // it is (-60, 0). Its length of 60 passes the threshold; exactly 50 would not.
    const glm::vec2 delta = dragData.PressPosition - position;
    if (!IsSwipe(delta)) return;
    if (TutorialController::Active) {
        // A refused swipe leaves isMouseDown set, so the player can bend the same drag into the
        // scripted direction without lifting the finger.
        if (!TutorialController::Approve(delta)) return;
        car->TryMove(delta);
        isMouseDown = false;
        TutorialController::NextStep();
        return;
    }
    car->TryMove(delta);
    CanReplay = true;
    UIController::SetReplayButtonVisibility(true);
    TutorialController::HideHint();
    isMouseDown = false;
}

void UITouchHandler::OnRelease(glm::vec2 position) {
    isMouseDown = false;
    RaycastHit hit;
    if (!CastFromCamera(position, kCarRayLength, ParkingLayers::kProps, hit) || !hit.collider) return;
    if (auto* prop = hit.collider->GetGameObject()->GetComponentInParent<EnvironmentProp>()) prop->Tap();
}

}  // namespace mm

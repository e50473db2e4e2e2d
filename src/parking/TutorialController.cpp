/*
 * Guides the player with a pointer that sweeps along a car, either through a walkthrough's steps
 * or as a single hint. Both share the static steps, step index and pointer, and `Active` tells
 * them apart: it is true only for a walkthrough. `Init` fills the steps, `SetInteractables`
 * presents the current one, and `NextStep` fades the pointer before moving on or finishing. Static
 * methods reach the scene's component through `instance`, which may be empty.
 */
#include "src/parking/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "src/parking/CameraController.h"
#include "src/parking/LevelObjectsSpawner.h"
#include "src/parking/MovableController.h"
#include "src/parking/UIController.h"
#include "src/parkingdata/SettingsStore.h"

#include <cmath>

namespace mm {

using Direction = TutorialInfo::SwipeDirection;

// The larger axis wins and a tie goes to the vertical one. (30, -10) is `Left`, (-10, 30) is
// `Down`, and a zero delta ends as `Top`.
Direction TutorialController::Classify(glm::vec2 delta) {
    if (std::abs(delta.x) > std::abs(delta.y)) return delta.x > 0 ? Direction::Left : Direction::Right;
    return delta.y > 0 ? Direction::Down : Direction::Top;
}

// Without a current step nothing is approved. `NextStep` raises the index before its fade, so a
// swipe during the fade is judged against the new step.
bool TutorialController::Approve(glm::vec2 delta) {
    if (CurrentStepId < 0 || CurrentStepId >= static_cast<int>(steps.size())) return false;
    return Classify(delta) == steps[static_cast<size_t>(CurrentStepId)].direction;
}

// The shared state is static and survives the component, so a new one clears what the last left
// behind.
void TutorialController::Awake() {
    instance = this;
    CurrentStepId = -1;
    Active = false;
    tutorial = nullptr;
    steps.clear();
}

void TutorialController::OnDestroy() {
    // If another component has already taken over as `instance`, its state must be left alone.
    if (instance.Get() != this) return;
    instance = nullptr;
    tutorial = nullptr;
    steps.clear();
    Active = false;
    CurrentStepId = -1;
}

void TutorialController::Init(const Orvane::Level& level) {
    TutorialController* self = instance.Get();
    tutorial = self ? self->database.GetTutorial(level) : nullptr;
    // A walkthrough whose seen flag is stored counts as none, which takes the inactive path below
    // and frees the cars.
    if (tutorial && tutorial->seenKey && Orvane::SettingsStore::GetBool(*tutorial->seenKey))
        tutorial = nullptr;
    Active = tutorial != nullptr && tutorial->StepsCount() > 0;
    // A walkthrough shows every swipe itself: no hint button beside it.
    UIController::SetHintButtonVisibility(!Active);
    steps.clear();
    CurrentStepId = -1;
    if (self) {
        // Also ends a hint's pointer, whose step has just been cleared.
        self->StopPointer();
        self->ShowTip(nullptr);
        if (Canvas* canvas = self->tutorialCanvas.Get()) canvas->GetGameObject()->SetActive(Active);
    }
    if (!Active) {
        LevelObjectsSpawner::ResetInteractables();
        return;
    }
    for (const TutorialInfo::TutorialStep& step : tutorial->steps)
        steps.push_back({LevelObjectsSpawner::GetCar(step.carId), step.direction, step.tipKey});
    CurrentStepId = 0;
    SetInteractables();
    UIController::SetReplayButtonVisibility(false);
    UIController::SetSkipButtonVisibility(false);
}

// Limits input to the step's car, then restarts the tip and pointer for it.
void TutorialController::SetInteractables() {
    if (CurrentStepId < 0 || CurrentStepId >= static_cast<int>(steps.size())) return;
    LevelObjectsSpawner::SetInteractables(steps[static_cast<size_t>(CurrentStepId)].movable.Get());
    if (TutorialController* self = instance.Get()) {
        self->StopPointer();
        self->ShowTip(steps[static_cast<size_t>(CurrentStepId)].tipKey);
        self->_PointerRoutine = self->StartRoutine(self->PointerRoutine());
    }
}

void TutorialController::ShowTip(const char* tipKey) {
    Text* tip = tipText.Get();
    if (!tip) return;
    tip->GetGameObject()->SetActive(tipKey != nullptr);
    if (tipKey) tip->SetTextKey(tipKey);
}

// Borrows the step list for one entry without a tip, leaves `Active` false and does not restrict
// the cars. A running walkthrough refuses it, as its own steps would be overwritten.
void TutorialController::ShowHint(MovableController* car, Direction direction) {
    TutorialController* self = instance.Get();
    if (!self || !car || Active) return;
    steps = {{car, direction}};
    CurrentStepId = 0;
    if (Canvas* canvas = self->tutorialCanvas.Get()) canvas->GetGameObject()->SetActive(true);
    self->StopPointer();
    self->_PointerRoutine = self->StartRoutine(self->PointerRoutine());
}

void TutorialController::HideHint() {
    TutorialController* self = instance.Get();
    if (!self || !IsHintShown()) return;
    // Cleared before the fade, so the hint counts as gone while its pointer is still vanishing.
    CurrentStepId = -1;
    steps.clear();
    self->StopPointer();
    Ref<Canvas> canvas = self->tutorialCanvas;
    self->FadePointerOut([canvas] {
        // A walkthrough may have started during the fade; its canvas has to stay visible.
        if (Canvas* c = canvas.Get(); c && !Active) c->GetGameObject()->SetActive(false);
    });
}

// The routine only starts tweens and waits, so stopping it leaves the latest one running; that
// must be killed too, or it would compete with the next pointer.
void TutorialController::StopPointer() {
    if (_PointerRoutine) StopRoutine(_PointerRoutine);
    _PointerRoutine = {};
    pointerCase.Kill();
}

void TutorialController::FadePointerOut(std::function<void()> onFaded) {
    Image* pointer = pointerImage.Get();
    // With no pointer the callback runs at once, so the steps still advance.
    if (!pointer) {
        onFaded();
        return;
    }
    pointerCase = UITweens::Fade(pointer, 0, kFadeSeconds).OnComplete(std::move(onFaded));
}

// With two steps, the first call moves the index from 0 to 1 and presents step 1 after the fade;
// the second makes it 2, past the end, and finishes.
void TutorialController::NextStep() {
    TutorialController* self = instance.Get();
    ++CurrentStepId;
    if (self) self->ShowTip(nullptr);
    if (CurrentStepId < static_cast<int>(steps.size())) {
        if (!self) return;
        self->StopPointer();
        self->FadePointerOut([] { SetInteractables(); });
        return;
    }
    CurrentStepId = -1;
    Active = false;
    // Stored only after the last step, so an abandoned walkthrough appears again.
    if (tutorial && tutorial->seenKey) Orvane::SettingsStore::SetBool(*tutorial->seenKey, true);
    if (!self) {
        LevelObjectsSpawner::ResetInteractables();
        return;
    }
    self->StopPointer();
    Ref<Canvas> canvas = self->tutorialCanvas;
    self->FadePointerOut([canvas] {
        if (Canvas* c = canvas.Get()) c->GetGameObject()->SetActive(false);
        // The other cars are released only once the pointer has faded.
        LevelObjectsSpawner::ResetInteractables();
    });
}

// Scales by the ratio of canvas to pixel size: x = 540 on a 1080-pixel view and a 720-unit canvas
// gives 360. Lacking a camera or canvas, the input comes back unchanged.
glm::vec2 TutorialController::ScreenToCanvasPosition(glm::vec2 screen) const {
    Camera* camera = CameraController::MainCamera();
    Canvas* canvas = tutorialCanvas.Get();
    if (!camera || !canvas) return screen;
    const Rect pixels = camera->PixelRect();
    const glm::vec2 size = canvas->Size();
    return {screen.x / pixels.width * size.x, screen.y / pixels.height * size.y};
}

Routine TutorialController::PointerRoutine() {
    // This reference points into `steps`, which may be cleared while the routine waits, so it is
    // read only before the loop.
    const TutorialStep& step = steps[static_cast<size_t>(CurrentStepId)];
    MovableController* car = step.movable.Get();
    Camera* camera = CameraController::MainCamera();
    Image* pointer = pointerImage.Get();
    if (!car || !camera || !pointer) co_return;
    const glm::vec3 lift{0, 1, 0};
    const glm::vec2 back =
        ScreenToCanvasPosition(glm::vec2(camera->WorldToScreenPoint(car->BackPosition() + lift)));
    const glm::vec2 front =
        ScreenToCanvasPosition(glm::vec2(camera->WorldToScreenPoint(car->ForwardPosition() + lift)));
    glm::vec2 start = back, end = front;
    // The sweep runs from back to front unless that opposes the swipe. For `Left` with the back at
    // x = 100 and the front at 300, it is swapped to run from 300 to 100.
    const bool isSwapped = (step.direction == Direction::Left && front.x > back.x) ||
                           (step.direction == Direction::Right && front.x < back.x) ||
                           (step.direction == Direction::Top && front.y < back.y) ||
                           (step.direction == Direction::Down && front.y > back.y);
    if (isSwapped) std::swap(start, end);
    RectTransform* rect = pointer->GetRectTransform();
    // Repeats until `StopPointer`. The jump back to the start comes after the fade-out, and the
    // rest is counted from the moment that fade begins.
    while (true) {
        rect->SetAnchoredPosition(start);
        pointerCase = UITweens::Fade(pointer, 1, kFadeSeconds);
        co_await WaitForSeconds{kFadeSeconds};
        pointerCase = UITweens::MoveAnchored(rect, end, kSweepSeconds).SetEase(Ease::InOutSine);
        co_await WaitForSeconds{kSweepSeconds};
        pointerCase = UITweens::Fade(pointer, 0, kFadeSeconds);
        co_await WaitForSeconds{kRestSeconds};
    }
}

}  // namespace mm

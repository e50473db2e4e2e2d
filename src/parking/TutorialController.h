#pragma once
// TutorialController: plays a level's tutorial — only the scripted car can be touched, only the
// scripted swipe is accepted, and an animated finger shows the swipe over the car, with a line of
// text where the step has one. A tutorial shown once stores that it was played with its last swipe.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "src/parking/TutorialDatabase.h"

#include <glm/glm.hpp>

#include <vector>

namespace mm {

class Canvas;
class Image;
class MovableController;
class Text;

class TutorialController : public Component {
public:
    struct TutorialStep {
        Ref<MovableController> movable;
        TutorialInfo::SwipeDirection direction;
        const char* tipKey = nullptr;
    };
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kSweepSeconds = 1.5f;
    static constexpr float kRestSeconds = 2.0f;

    TutorialDatabase database;
    Ref<Canvas> tutorialCanvas;
    Ref<Image> pointerImage;
    Ref<Text> tipText;  // the current step's line of text, when it has one

    static inline bool Active = false;
    static inline int CurrentStepId = -1;

    // The finger direction of a swipe of `delta` (press − current, screen pixels, y up).
    static TutorialInfo::SwipeDirection Classify(glm::vec2 delta);
    static bool Approve(glm::vec2 delta);
    static void Init(const Orvane::Level& level);
    static void NextStep();
    static void SetInteractables();
    // The pointer shows one swipe of `car` without holding the other cars (the hint); it goes
    // when any car is swiped.
    static void ShowHint(MovableController* car, TutorialInfo::SwipeDirection direction);
    static void HideHint();
    static bool IsHintShown() { return !Active && CurrentStepId >= 0; }
    glm::vec2 ScreenToCanvasPosition(glm::vec2 screen) const;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void StopPointer();
    void ShowTip(const char* tipKey);
    void FadePointerOut(std::function<void()> onFaded);
    Routine PointerRoutine();

    static inline Ref<TutorialController> instance;
    static inline const TutorialInfo* tutorial = nullptr;
    static inline std::vector<TutorialStep> steps;
    static inline Tween pointerCase;
    RoutineHandle _PointerRoutine;
};

}  // namespace mm

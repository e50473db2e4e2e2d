#pragma once
// TutorialManager: the merge game's guided first game and its idle hints. Each guided step waits
// for no popup, points the hand at what to do, locks the rest of the interface through the event
// bus and waits for the game to report the action (or, unlocked, for any tap).

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/shell/Singleton.h"
#include "src/tutorial/HandAnimation.h"
#include "src/tutorial/TutorialEnums.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace mm {

class CanvasGroup;
class RectTransform;
class Text;

class TutorialManager : public Singleton<TutorialManager> {
public:
    using TutorialId = TutorialEnums::TutorialId;

    static constexpr float kHandMoveSeconds = 1.0f;

    // The scene's objects; the builder sets them before the manager wakes.
    struct View {
        HandAnimation* AnimationHand = nullptr;
        HandClip AnimationPress;
        HandClip AnimationNormal;
        RectTransform* TransformHand = nullptr;
        RectTransform* TransformBoardMessage = nullptr;
        CanvasGroup* PanelMaskMessage = nullptr;
        RectTransform* TransformCars = nullptr;
        RectTransform* TransformMessagePanel = nullptr;
        Text* TextMessageDisplay = nullptr;
    };
    void SetView(const View& view);
    void SetTimeForRecallBack(float seconds) { _TimeForRecallBack = seconds; }

    void Awake() override;
    void OnDestroy() override;

    void ExecuteTutorial(TutorialId id);
    void ExecuteMessage(std::vector<std::string> texts);
    // Positions are in the board's world space.
    void SetHandPress(glm::vec3 position);
    void SetHandNormal(glm::vec3 position);
    void SetHandMoving(glm::vec3 from, glm::vec3 to);
    void DisableHand();
    void SetStateCompleted(bool state) { IsPostCompleted = state; }
    void PostCompleted(TutorialId id);
    void PostTapAnyWhere();
    void OnCompletedTutorial();

    TutorialId GetTutorialId() const { return _TutorialId; }
    float GetTimeRecall() const { return _TimeRecall; }
    bool IsShowingMessage() const { return _IsShowingMessage; }

    bool WantsUpdate() const override { return false; }

    bool IsAutoTutorials = false;
    bool IsPostCompleted = false;
    bool IsTapAnyWhere = false;

private:
    enum class Step { TouchBox, Merge, EarningCoins, TouchItemBack, Trash };

    Routine HowToPlayGame();
    Routine GuidedStep(Step step, bool locked);
    Routine IdleHint(Step step);
    Routine AutoTutorials();
    Routine Messages(std::vector<std::string> texts);
    bool PrepareStep(Step step);
    static bool IsDialogOpen();
    static bool IsMovingCars();
    // Posts the HUD's interaction state, and the board's with it when asked.
    void SetInteract(bool state, bool isWithGame);
    void PlaceHand(glm::vec3 position);
    glm::vec3 HandPoint(glm::vec3 world) const;
    void ShowHand();

    Ref<HandAnimation> _AnimationHand;
    HandClip _AnimationPress;
    HandClip _AnimationNormal;
    Ref<RectTransform> _TransformHand;
    float _TimeForRecallBack = 15;
    Ref<RectTransform> _TransformBoardMessage;
    Ref<CanvasGroup> _PanelMaskMessage;
    Ref<RectTransform> _TransformCars;
    Ref<RectTransform> _TransformMessagePanel;
    Ref<Text> _TextMessageDisplay;
    TutorialId _TutorialId = TutorialId::None;
    float _TimeRecall = 0;
    bool _IsShowingMessage = false;
};

}  // namespace mm

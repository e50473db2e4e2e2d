/*
 * Runs the tutorials as coroutines that show messages, point the hand and wait for flags.
 * ExecuteTutorial picks a routine, and _TutorialId names the tutorial in progress until it goes
 * back to None. GuidedStep and Messages wait on IsPostCompleted and IsTapAnyWhere, which
 * PostCompleted and PostTapAnyWhere raise from outside; a flag is cleared right before its wait,
 * so earlier reports do not count. AutoTutorials is a separate loop that counts idle seconds and
 * shows a random hint when no tutorial is in progress.
 */
#include "src/tutorial/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "src/ads/AdManagerExtension.h"
#include "src/board/GameManager.h"
#include "src/board/GameMovingManager.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/UIGameManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Vector.h"
#include "src/startup/ApplicationManager.h"

namespace mm {

namespace {
// Times both the mask's fade and the wait after it, so the cars and the text come once the fade
// has had its time.
constexpr float kMaskFadeInSeconds = 0.35f;
constexpr float kPopSeconds = 0.2f;
// Counted from the start of the cars' 0.2 s pop, so they stand alone for about 0.8 s before the
// message panel appears.
constexpr float kCarsShowSeconds = 1.0f;
// Share of the screen height below which the hand is turned upside down.
constexpr float kHandFlipHeight = 0.25f;

// An exact comparison with the marker for "no position"; a point merely near it still counts as
// real.
bool IsNull(glm::vec3 position) {
    return position == Vector::Vector3Null;
}

void SetShown(RectTransform* rect, bool isShown) {
    if (rect) rect->GetGameObject()->SetActive(isShown);
}
bool IsShown(RectTransform* rect) {
    return rect && rect->GetGameObject()->ActiveSelf();
}

// Built outside the routine: a braced list inside a coroutine trips the compiler.
std::vector<std::string> WelcomeTexts() {
    return {ApplicationLanguage::Text_description_welcome_racer, ApplicationLanguage::Text_description_racing,
            ApplicationLanguage::Text_description_go_go};
}
}  // namespace

void TutorialManager::SetView(const View& view) {
    _AnimationHand = view.AnimationHand;
    _AnimationPress = view.AnimationPress;
    _AnimationNormal = view.AnimationNormal;
    _TransformHand = view.TransformHand;
    _TransformBoardMessage = view.TransformBoardMessage;
    _PanelMaskMessage = view.PanelMaskMessage;
    _TransformCars = view.TransformCars;
    _TransformMessagePanel = view.TransformMessagePanel;
    _TextMessageDisplay = view.TextMessageDisplay;
}

// The idle loop is started only here, so IsAutoTutorials has to be set before the manager wakes;
// setting it later starts nothing.
void TutorialManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    if (IsAutoTutorials) StartRoutine(AutoTutorials());
}

// AutoTutorials tests the flag inside its wait and again after it, so clearing it ends the loop
// even while another tutorial is in progress.
void TutorialManager::OnDestroy() {
    IsAutoTutorials = false;
    Singleton::OnDestroy();
}

void TutorialManager::ExecuteTutorial(TutorialId id) {
    // Asking again for the tutorial in progress must not start a second routine for it.
    if (id == _TutorialId) return;
    _TutorialId = id;
    switch (id) {
        case TutorialId::HowToPlayGame:
            StartRoutine(HowToPlayGame());
            break;
        case TutorialId::HowToTouchBox:
            StartRoutine(IdleHint(Step::TouchBox));
            break;
        case TutorialId::HowToMerge:
            StartRoutine(IdleHint(Step::Merge));
            break;
        case TutorialId::HowToEarningCoins:
            StartRoutine(IdleHint(Step::EarningCoins));
            break;
        // No routine runs for this id. It stays current, and holds back the idle hints, until
        // something else such as OnCompletedTutorial changes it.
        case TutorialId::HowToTouchItemBack:
            break;
        default:
            _TutorialId = TutorialId::None;
            break;
    }
}

// A request made while a message is showing is dropped, not queued.
void TutorialManager::ExecuteMessage(std::vector<std::string> texts) {
    if (_IsShowingMessage) return;
    StartRoutine(Messages(std::move(texts)));
}

void TutorialManager::SetHandPress(glm::vec3 position) {
    PlaceHand(position);
    if (HandAnimation* hand = _AnimationHand.Get()) hand->Play(_AnimationPress);
}

void TutorialManager::SetHandNormal(glm::vec3 position) {
    PlaceHand(position);
    if (HandAnimation* hand = _AnimationHand.Get()) hand->Play(_AnimationNormal);
}

// PlaceHand comes first because it ends the previous move and puts the hand at `from`, where the
// tween starts; Restart then jumps back there on each loop. Both ends are converted to canvas
// units once, so the path does not follow a camera that moves later.
void TutorialManager::SetHandMoving(glm::vec3 from, glm::vec3 to) {
    PlaceHand(from);
    if (RectTransform* rect = _TransformHand.Get()) {
        const glm::vec3 end = HandPoint(to);
        Tweens::LocalMove(rect->GetTransform(), end, kHandMoveSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Restart)
            .SetLink(rect->GetGameObject());
    }
    if (HandAnimation* hand = _AnimationHand.Get()) hand->Play(_AnimationNormal);
}

void TutorialManager::DisableHand() {
    RectTransform* rect = _TransformHand.Get();
    if (IsShown(rect)) SetShown(rect, false);
    if (rect) Tweens::Kill(rect->GetTransform());
    if (HandAnimation* hand = _AnimationHand.Get()) hand->Stop();
}

// A report for a tutorial other than the current one is ignored, so it cannot end the wrong step.
void TutorialManager::PostCompleted(TutorialId id) {
    if (id == _TutorialId) IsPostCompleted = true;
}

// A tap also restarts the idle count: with the default 15 seconds, a tap after 14 puts the next
// hint a full 15 away.
void TutorialManager::PostTapAnyWhere() {
    IsTapAnyWhere = true;
    _TimeRecall = 0;
}

void TutorialManager::OnCompletedTutorial() {
    // Saved before the reset, since _TutorialId is the key of the record.
    PlayerData::SaveTutorial(static_cast<int>(_TutorialId), true);
    _TutorialId = TutorialId::None;
}

// Shows the hand, stops whatever it was doing and puts it at `position`.
void TutorialManager::PlaceHand(glm::vec3 position) {
    RectTransform* rect = _TransformHand.Get();
    if (!rect) return;
    if (!IsShown(rect)) SetShown(rect, true);
    // A move still running would overwrite the position set below.
    Tweens::Kill(rect->GetTransform());
    if (HandAnimation* hand = _AnimationHand.Get()) hand->Stop();
    const glm::vec3 point = HandPoint(position);
    rect->GetTransform()->SetLocalPosition(point);
    // Near the bottom edge the hand points down, so it stays on screen.
    const RectTransform* parent = rect->ParentRect();
    // point.y is measured up from the parent's lower edge: with a parent 1280 units high, the hand
    // flips below 320.
    const bool isLow = parent && point.y < parent->Size().y * kHandFlipHeight;
    rect->GetTransform()->SetLocalEulerAngles({0, 0, isLow ? 180.0f : 0.0f});
}

// The hand sits at its parent's lower left corner; its local offset is the board position seen
// through the main camera, in the parent's canvas units.
glm::vec3 TutorialManager::HandPoint(glm::vec3 world) const {
    RectTransform* rect = _TransformHand.Get();
    if (!rect) return world;
    glm::vec2 screen(world);
    if (const Camera* camera = Camera::Main()) screen = glm::vec2(camera->WorldToScreenPoint(world));
    const Canvas* canvas = rect->GetCanvas();
    const RectTransform* parent = rect->ParentRect();
    if (!canvas || !parent) return {screen, 0};
    // ScreenToCanvas takes y from the opposite edge to the camera's: on a screen 1280 high, 300
    // becomes 980.
    const glm::vec2 windowPixel{screen.x, Canvas::ScreenSize().y - screen.y};
    const std::optional<glm::vec2> point = canvas->ScreenToCanvas(windowPixel);
    if (!point) return {screen, 0};
    // Subtracting the rect's minimum makes the offset start at the corner. With a minimum of
    // {-360, -640}, the local point {0, 0} becomes {360, 640}.
    const glm::vec2 local = parent->CanvasToLocal(*point) - parent->LocalRect().Min();
    return {local, 0};
}

// Without an ApplicationManager no dialog counts as open, so the routines waiting on this go on
// instead of hanging.
bool TutorialManager::IsDialogOpen() {
    const ApplicationManager* app = ApplicationManager::Instance();
    return app && app->IsDialogEnable;
}

bool TutorialManager::IsMovingCars() {
    const GameMovingManager* moving = GameMovingManager::Instance();
    return moving && moving->IsMovingCars();
}

void TutorialManager::SetInteract(bool state, bool isWithGame) {
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SetStateInteractUI, state);
    if (isWithGame)
        ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SetStateInteractGame, state);
}

// Points the hand at what `step` needs, or returns false without touching the hand when the board
// has nothing suitable.
bool TutorialManager::PrepareStep(Step step) {
    GameManager* board = GameManager::Instance();
    if (!board) return false;
    if (step == Step::TouchBox) {
        const UIGameManager* hud = UIGameManager::Instance();
        // Without the HUD there is no touch box to point at.
        if (!hud || !board->IsFreeIndexGrid()) return false;
        SetHandPress(hud->GetPositionTouchBox());
        return true;
    }
    // TouchBox has returned above and leaves the boxes alone; the other steps force them all open
    // before looking for a car.
    board->ForceUnlockAllBoxes();
    switch (step) {
        case Step::Merge: {
            const std::vector<glm::vec3> pair = board->GetRandomFreeToUseItemNode();
            // A merge takes two cars: the hand drags from the first position to the second.
            if (pair.size() < 2) return false;
            SetHandMoving(pair[0], pair[1]);
            return true;
        }
        case Step::EarningCoins: {
            const glm::vec3 car = board->GetPositionFreeItemNode();
            if (IsNull(car)) return false;
            SetHandMoving(car, board->GetPositionStartLine());
            return true;
        }
        case Step::TouchItemBack: {
            const glm::vec3 car = board->GetPositionBusyItemNode();
            if (IsNull(car)) return false;
            SetHandPress(car);
            return true;
        }
        case Step::Trash: {
            // The hand drags a parked car to the trash; with no car parked it points at the trash.
            const NodeComponent* trash = board->GetTrashNode();
            if (!trash) return false;
            const glm::vec3 car = board->GetPositionFreeItemNode();
            if (IsNull(car))
                SetHandNormal(trash->GetPosition());
            else
                SetHandMoving(car, trash->GetPosition());
            return true;
        }
        default:
            return false;
    }
}

// A locked step ends only when the game reports the action; an unlocked one ends on any tap and
// leaves the interface usable throughout.
Routine TutorialManager::GuidedStep(Step step, bool locked) {
    co_await WaitUntil{[] { return !IsDialogOpen(); }};
    co_await WaitForSeconds{0.5f};
    // Asked again because a dialog may have opened during the half second.
    co_await WaitUntil{[] { return !IsDialogOpen(); }};
    // Nothing is locked or shown yet, so a step that cannot be prepared is skipped without
    // cleanup.
    if (!PrepareStep(step)) co_return;
    // The board is locked only while the player has to press the touch box. The other locked steps
    // are done on the board itself, so it must keep responding.
    const bool isGameLocked = locked && step == Step::TouchBox;
    if (locked) {
        SetInteract(false, isGameLocked);
        IsPostCompleted = false;
        co_await WaitUntil{[this] { return IsPostCompleted; }};
    } else {
        co_await WaitForSeconds{0.3f};
        // Cleared after the pause, so a tap made before or just as the hand appeared does not end
        // the hint.
        IsTapAnyWhere = false;
        co_await WaitUntil{[this] { return IsTapAnyWhere; }};
    }
    if (step == Step::TouchBox) {
        co_await WaitForSeconds{0.25f};
        if (locked) {
            if (GameManager* board = GameManager::Instance()) board->ForceUnlockAllBoxes();
        }
    }
    // Releases exactly what was locked above, the board included only if this step locked it.
    if (locked) SetInteract(true, isGameLocked);
    DisableHand();
}

Routine TutorialManager::IdleHint(Step step) {
    co_await GuidedStep(step, false);
    // Also reached when GuidedStep found nothing to show. Without the reset, the same hint could
    // not be asked for again and the idle loop would stay blocked.
    _TutorialId = TutorialId::None;
}

// _TutorialId stays HowToPlayGame through all the steps, so each locked one accepts the same
// PostCompleted report. Whether cars are moving is asked anew at each branch, because the steps
// before can change it: a car already on the track skips the merge and earning steps, and leads to
// the step that taps it back.
Routine TutorialManager::HowToPlayGame() {
    co_await Messages(WelcomeTexts());
    co_await GuidedStep(Step::TouchBox, true);
    co_await GuidedStep(Step::TouchBox, true);
    if (!IsMovingCars()) {
        co_await GuidedStep(Step::Merge, true);
        co_await GuidedStep(Step::EarningCoins, true);
    }
    if (IsMovingCars()) {
        co_await WaitForSeconds{3};
        co_await GuidedStep(Step::TouchItemBack, true);
    }
    co_await GuidedStep(Step::TouchBox, true);
    co_await GuidedStep(Step::TouchBox, true);
    if (!IsMovingCars()) {
        co_await GuidedStep(Step::Merge, true);
        if (!IsMovingCars()) {
            co_await GuidedStep(Step::Merge, true);
            co_await GuidedStep(Step::EarningCoins, true);
        }
    }
    // Saved before the optional trash hint, so leaving the game during that hint does not bring
    // the whole tutorial back.
    PlayerData::SaveTutorial(static_cast<int>(TutorialId::HowToPlayGame), true);
    // Last, the trash: shown, not required, so a tap anywhere ends it and no car is lost to it.
    co_await GuidedStep(Step::Trash, false);
    _TutorialId = TutorialId::None;
    AdManagerExtension::ExecuteBanner(this);
}

Routine TutorialManager::AutoTutorials() {
    while (IsAutoTutorials) {
        // The second condition lets the loop end while a tutorial still holds the id.
        co_await WaitUntil{[this] { return _TutorialId == TutorialId::None || !IsAutoTutorials; }};
        if (!IsAutoTutorials) break;
        co_await WaitForSeconds{1};
        _TimeRecall += 1;
        if (_TimeRecall < _TimeForRecallBack) continue;
        _TimeRecall = 0;
        // A tutorial may have started during the one-second wait; the hint then gives way and the
        // count begins again.
        if (_TutorialId != TutorialId::None) {
            co_await WaitForSeconds{1};
            continue;
        }
        const int pick = Random::Range(0, 3);
        // Relies on the three hint ids being consecutive and in the order of the steps below: pick
        // 1 gives 2 + 1 = 3, HowToMerge. Holding the id also keeps ExecuteTutorial from starting
        // the same hint twice.
        _TutorialId = static_cast<TutorialId>(static_cast<int>(TutorialId::HowToTouchBox) + pick);
        co_await GuidedStep(pick == 0 ? Step::TouchBox : pick == 1 ? Step::Merge : Step::EarningCoins, false);
        _TutorialId = TutorialId::None;
        co_await WaitForSeconds{1};
    }
}

// The texts are taken by value so that they live in the coroutine across its waits.
Routine TutorialManager::Messages(std::vector<std::string> texts) {
    // Set before the first wait, so ExecuteMessage already refuses others while this one waits for
    // a dialog to close.
    _IsShowingMessage = true;
    co_await WaitUntil{[] { return !IsDialogOpen(); }};
    co_await WaitForSeconds{0.5f};
    SetInteract(false, true);
    RectTransform* board = _TransformBoardMessage.Get();
    if (!IsShown(board)) SetShown(board, true);
    if (CanvasGroup* mask = _PanelMaskMessage.Get()) {
        // Ends a fade left over from an earlier message, which would otherwise work against the
        // new one.
        Tweens::Complete(mask);
        mask->SetAlpha(0);
        UITweens::Fade(mask, 1, kMaskFadeInSeconds).SetLink(mask->GetGameObject());
    }
    co_await WaitForSeconds{kMaskFadeInSeconds};
    if (RectTransform* cars = _TransformCars.Get(); cars && !IsShown(cars)) {
        cars->GetTransform()->SetLocalScale(glm::vec3(0));
        SetShown(cars, true);
        Tweens::Scale(cars->GetTransform(), 1, kPopSeconds)
            .SetEase(Ease::OutBack)
            .SetLink(cars->GetGameObject());
        co_await WaitForSeconds{kCarsShowSeconds};
    }
    if (RectTransform* panel = _TransformMessagePanel.Get(); panel && !IsShown(panel)) {
        // Starts at zero so the first text pops in; later texts grow from the zero that the
        // previous shrink left.
        panel->GetTransform()->SetLocalScale(glm::vec3(0));
        SetShown(panel, true);
    }
    for (const std::string& text : texts) {
        if (RectTransform* panel = _TransformMessagePanel.Get())
            Tweens::Scale(panel->GetTransform(), 1, kPopSeconds)
                .SetEase(Ease::OutBack)
                .SetLink(panel->GetGameObject());
        if (Text* display = _TextMessageDisplay.Get()) display->SetText(text);
        co_await WaitForSeconds{0.5f};
        // Taps in a text's first half second are discarded, so one hurried tap cannot dismiss a
        // text that has just appeared.
        IsTapAnyWhere = false;
        co_await WaitUntil{[this] { return IsTapAnyWhere; }};
        if (RectTransform* panel = _TransformMessagePanel.Get())
            Tweens::Scale(panel->GetTransform(), 0, kPopSeconds)
                .SetEase(Ease::InBack)
                .SetLink(panel->GetGameObject());
        co_await WaitForSeconds{kPopSeconds};
    }
    if (RectTransform* shown = _TransformBoardMessage.Get())
        Tweens::Scale(shown->GetTransform(), 0, kPopSeconds)
            .SetEase(Ease::InBack)
            .SetLink(shown->GetGameObject());
    co_await WaitForSeconds{kPopSeconds};
    // Hidden again so that the next message finds them inactive and replays their pop.
    SetShown(_TransformCars.Get(), false);
    SetShown(_TransformMessagePanel.Get(), false);
    if (CanvasGroup* mask = _PanelMaskMessage.Get())
        UITweens::Fade(mask, 0, kPopSeconds).SetLink(mask->GetGameObject());
    co_await WaitForSeconds{kPopSeconds};
    if (RectTransform* shown = _TransformBoardMessage.Get()) {
        SetShown(shown, false);
        // The board was shrunk to zero and has no growing tween of its own, so its scale is
        // restored while hidden; otherwise the next message would be invisible.
        shown->GetTransform()->SetLocalScale(glm::vec3(1));
    }
    SetInteract(true, true);
    if (Text* display = _TextMessageDisplay.Get()) display->SetText("");
    _IsShowingMessage = false;
}

}  // namespace mm

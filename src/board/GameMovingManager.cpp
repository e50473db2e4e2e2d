/*
 * Drives registered objects round a closed path and pays out for each lap. _IMovingObject and
 * _TweenObject run in parallel: one index names an object and its path tween, so entries must be
 * added and erased in both together. Awake copies the waypoints and picks the starting speed
 * before anything can register. Later speed changes arrive as bus events and are eased into every
 * running tween.
 */
#include "src/board/GameMovingManager.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "src/board/BoardHooks.h"
#include "src/board/EarningManager.h"
#include "src/board/GameManager.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Contains.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <algorithm>

namespace mm {

void GameMovingManager::Awake() {
    Singleton::Awake();
    // A duplicate stops here, before it can overwrite the shared start index or subscribe to the
    // event bus.
    if (!IsInstance()) return;
    _PositionPath.clear();
    for (Transform* waypoint : _TransformsPathMoving) _PositionPath.push_back(waypoint->Position());
    Contains::StartIndexPoint = _StartIndexPoint;
    _SpeedUpCallback = ActionCallback::From(this, &GameMovingManager::HandleSpeedUp);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::SpeedUp, _SpeedUpCallback);
    _Speed = 1;
    if (const auto& isSpeedUp = BoardHooks::Shared().IsEnableSpeedUp) OnSpeedUp(isSpeedUp());
}

void GameMovingManager::OnDestroy() {
    // The event bus may have gone first when the whole scene is taken down.
    if (IsInstance() && ActionEventDispatcher::Instance())
        ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::SpeedUp, _SpeedUpCallback);
    Singleton::OnDestroy();
}

// An event whose parameter is not a bool is ignored and leaves the speed as it was.
void GameMovingManager::HandleSpeedUp(const std::any& param) {
    if (const bool* on = std::any_cast<bool>(&param)) OnSpeedUp(*on);
}

// _Speed is kept as well as applied, because cars registered later take their speed from it.
// Scaling time leaves each car where it is on the path: at 4.5 a lap of 9 seconds takes 2.
void GameMovingManager::OnSpeedUp(bool on) {
    _Speed = on ? kSpeedUp : 1.0f;
    for (IMoving* moving : _IMovingObject) on ? moving->EnableFx() : moving->DisableFx();
    _IsSpeedUp = on;
    for (PathTween& tween : _TweenObject) tween.TweenTimeScale(_Speed, kSpeedRampSeconds);
}

int GameMovingManager::IndexOf(const IMoving* iMoving) const {
    auto found = std::find(_IMovingObject.begin(), _IMovingObject.end(), iMoving);
    return found == _IMovingObject.end() ? -1 : static_cast<int>(found - _IMovingObject.begin());
}

PathTween GameMovingManager::GetTween(const IMoving* iMoving) const {
    int index = IndexOf(iMoving);
    return index < 0 ? PathTween{} : _TweenObject[static_cast<size_t>(index)];
}

// Null and already listed objects are ignored, which keeps one tween per object. An indexPoint of
// zero or more is the starting waypoint; a negative one asks for a random start.
void GameMovingManager::RegisterMoving(IMoving* iMoving, const ItemNodeData* itemNodeData, int indexPoint,
                                       float time) {
    if (!iMoving || IndexOf(iMoving) >= 0) return;
    _IMovingObject.push_back(iMoving);
    Transform* transform = iMoving->GetTransform();
    if (!_PositionPath.empty()) transform->SetLocalPosition(_PositionPath.front());

    PathOptions options;
    options.space = PathSpace::Local;
    options.resolution = 20;
    options.isClosed = true;
    options.orientation = PathOrientation::TopDown2D;
    options.lookAhead = 0;
    PathTween tween = Tweens::Path(transform, _PositionPath, time, options);
    // The callback holds the bare pointer, so the item data must outlive the tween.
    tween.SetLoops(-1, LoopType::Restart).SetEase(Ease::Linear).OnStepComplete([itemNodeData] {
        PayLap(itemNodeData);
    });

    transform->SetLocalScale(glm::vec3(kRegisterPopScale));
    Tweens::Scale(transform, 1.0f, 0.25f).SetEase(Ease::OutBack);

    // Starts from a standstill and eases up to the current speed, so a car joining during a
    // speed-up ends at the same pace as the others.
    tween.SetTimeScale(0);
    tween.TweenTimeScale(_Speed, kSpeedRampSeconds);

    if (indexPoint >= 0) {
        tween.GotoWaypoint(indexPoint, true);
    } else {
        // At least 1, so the random range is not empty when the path has no waypoints.
        int count = std::max(1, static_cast<int>(_PositionPath.size()));
        int waypoint = Random::Range(0, count);
        tween.SetDelay(Random::Range(0.0f, kMaxStartDelay));
        tween.GotoWaypoint(waypoint, true);
    }
    _TweenObject.push_back(tween);
    _IsSpeedUp ? iMoving->EnableFx() : iMoving->DisableFx();
}

void GameMovingManager::UnRegisterMoving(IMoving* iMoving) {
    int index = IndexOf(iMoving);
    if (index >= 0) {
        // The handle is copied out first because it is needed to stop the movement, while the list
        // entry is about to be erased.
        PathTween tween = _TweenObject[static_cast<size_t>(index)];
        Tweens::Kill(tween.Core());
        tween.Kill();
        _TweenObject.erase(_TweenObject.begin() + index);
        _IMovingObject.erase(_IMovingObject.begin() + index);
    }
    if (iMoving) iMoving->DisableFx();
}

// Data must not be null. A profit of 40 per second over a 6 second lap starts as 240 in the item's
// own unit.
void GameMovingManager::PayLap(const ItemNodeData* data) {
    float amountF = data->ProfitPerSec * data->PerCircleTime;
    double amount = amountF;
    int unit = data->ProfitPerSecUnit;
    GameManager* board = GameManager::Instance();
    glm::vec3 end = board ? board->GetPositionEndLine() : glm::vec3(0);
    float r = Random::Range(0.25f, 0.5f);
    EarningManager* earning = EarningManager::Instance();
    // Runs before the text is built and the earning booked, so both use the same amount and unit.
    if (earning) earning->GetRealEarning(amount, unit);
    if (board) {
        board->ShakeEndLine();
        board->ShakeCoins();
        board->FxExploseGold();
        std::string text = ApplicationManager::Instance()
                               ? ApplicationManager::Instance()->AppendFromUnit(amount, unit, false)
                               : AmountText().AppendFromUnit(amount, unit, false);
        board->FxDisplayGold({end.x - r, end.y, end.z}, text);
    }
    // Booked even without a board; only the board's effects are skipped then.
    if (earning) earning->UpdateEarning(amount, unit);
    if (board) board->FxFlyLapCoin(end);
    SoundManagerExtension::PlayAudioSound(board, AudioEnums::SoundId::ExploseGold);
}

}  // namespace mm

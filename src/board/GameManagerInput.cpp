// The board's input step (press, hold, release) and follow step, and the merge outcomes.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/board/BasePlaneComponent.h"
#include "src/board/BasePlaneMoving.h"
#include "src/board/BoardHooks.h"
#include "src/board/GameActionManager.h"
#include "src/board/GameManager.h"
#include "src/data/GameConfig.h"
#include "src/data/PlayerData.h"
#include "src/pool/PoolExtension.h"
#include "src/shell/Contains.h"
#include "src/sound/SoundManagerExtension.h"

#include <algorithm>

namespace mm {

namespace {
// Player levels from which the super-merge and merge-reward offers come more often.
constexpr int kSuperMergeHighLevel = 8;
constexpr int kMergeRewardHighLevel = 12;
}  // namespace

// Returns a point on the z = 0 plane. An injected converter takes precedence over the camera, and
// with neither the raw pixels come back as the position.
glm::vec3 GameManager::ConvertScreenTouchToPosition() const {
    glm::vec2 pixels = Input::PointerPosition();
    if (_ScreenToWorld) return _ScreenToWorld(pixels);
    Camera* camera = Camera::Main();
    if (!camera) return {pixels, 0};
    Rect viewport = camera->PixelRect();
    // Depth from the camera to the z = 0 plane: a camera at z = -10 gives 10.
    float distance = -camera->GetTransform()->Position().z;
    // Mirrors y inside the viewport: with y 0 and height 1080, a pointer y of 100 becomes 980.
    glm::vec3 p = camera->ScreenToWorldPoint({pixels.x, viewport.y + viewport.height - pixels.y, distance});
    return {p.x, p.y, 0};
}

// Does nothing while _IsReady is false, which is how merges, swaps and returns keep input out
// until their tween ends. Release is tested after Press, so a press and release in the same frame
// still count as a full tap.
void GameManager::Update() {
    if (!_IsReady || !_IsTouchReady) return;
    bool isDown = Input::GetPointerDown();
    bool isUp = Input::GetPointerUp();
    if (isDown && !_IsBeginDrag)
        Press();
    else if (_IsBeginDrag && !isDown && !isUp)
        Hold();
    if (isUp && _IsBeginDrag) Release();
}

// Applies the latest position from Hold once and clears the flag, so the node moves only after a
// new Hold. Busy nodes never follow the pointer.
void GameManager::LateUpdate() {
    if (!_IsReady || !_IsRenderDrag || _IsNodeInBusy || !_NodeComponentInDrag.Get()) return;
    _SetPosition = _DragPosition - _OffsetPosition;
    _TransformInDrag->SetPosition(_SetPosition);
    _IsRenderDrag = false;
}

void GameManager::Press() {
    BoardHooks::Call(BoardHooks::Shared().PostTapAnyWhere);
    glm::vec3 p = ConvertScreenTouchToPosition();
    _SetPosition = p;
    _PressPosition = p;
    _PreviousIndex = {GetIndexXWithPositionX(p.x), GetIndexYWithPositionY(p.y)};
    NodeComponent* node = GetNodeInGrid(_PreviousIndex.x, _PreviousIndex.y);
    Log::Info("[Game Manager] Get Input Touch Index {} : {}", _PreviousIndex.x, _PreviousIndex.y);
    // An empty cell or the trash leaves _IsBeginDrag false, so neither Hold nor Release runs for
    // this press.
    if (!node || node->GetPoolId() == PoolEnums::PoolId::Trash) {
        _NodeComponentInDrag = nullptr;
        return;
    }
    _NodeComponentInDrag = node;
    _IsBeginDrag = true;
    _IsNodeInBusy = node->IsBusy();
    _TransformInDrag = node->GetTransform();
    glm::vec3 position = node->GetPosition();
    // Keeps the grip point: a node at x 2 pressed at 2.3 gets offset 0.3, so a pointer at 5.3 puts
    // it at 5.
    _OffsetPosition = {p.x - position.x, p.y - position.y, 0};
    if (!_IsNodeInBusy) SetEnableNodeIconItem(node->GetLevel(), _PreviousIndex.x, _PreviousIndex.y);
}

void GameManager::Hold() {
    glm::vec3 p = ConvertScreenTouchToPosition();
    _DragPosition = {p.x, p.y, 0};
    // Once the threshold has been passed it is not tested again, so moving back to the press point
    // does not turn the drag into a tap.
    if (_IsDrag) {
        _IsRenderDrag = true;
        return;
    }
    if (glm::length(glm::vec2(_DragPosition) - glm::vec2(_PressPosition)) < kDragThreshold) return;
    _IsDrag = true;
    NodeComponent* node = _NodeComponentInDrag.Get();
    // A busy node still gets _IsDrag set, which makes Release ignore the gesture instead of
    // treating it as a tap.
    if (_IsNodeInBusy || !node) return;
    EnableOutlineSelected(node->GetId(), node->GetLevel());
    _IsRenderDrag = true;
}

// Settles the gesture. A busy node is either tapped or left alone; any other node is merged,
// thrown away, swapped, moved, put on the track or sent home, depending on what lies under it.
void GameManager::Release() {
    Log::Info("[Game Manager] Get Input Touch Index {} : {}", _LastIndex.x, _LastIndex.y);
    _IsBeginDrag = false;
    if (_IsEnableOutline) DisableOutlineSelected();
    NodeComponent* dragged = _NodeComponentInDrag.Get();
    if (!dragged) {
        _IsDrag = false;
        return;
    }
    const BoardHooks& hooks = BoardHooks::Shared();
    if (!_IsDrag && _IsNodeInBusy) {
        dragged->TouchBusy();
        BoardHooks::Call(hooks.PostCompletedTutorialHowToPlayGame);
        BoardHooks::Call(hooks.PostMissionTapOnItem);
        return;
    }
    if (_IsDrag && _IsNodeInBusy) {
        _IsDrag = false;
        return;
    }
    _IsDrag = false;
    glm::vec3 pointer = ConvertScreenTouchToPosition();
    // The drop cell comes from where the node is, not from the pointer, so a node gripped at its
    // edge lands in the cell it covers.
    _SetPosition = {pointer.x - _OffsetPosition.x, pointer.y - _OffsetPosition.y, 0};
    _LastIndex = {GetIndexXWithPositionX(_SetPosition.x), GetIndexYWithPositionY(_SetPosition.y)};
    NodeComponent* target = GetNodeInGrid(_LastIndex.x, _LastIndex.y);
    _NodeComponentMerge = target;

    if (target && !target->IsBusy() && _IsInteractGame) {
        bool isTrash = target->GetPoolId() == PoolEnums::PoolId::Trash;
        // After a plain tap the target is the pressed node itself, and the id test keeps it from
        // merging with itself. Two different nodes at the maximum level fail the level test and
        // swap instead.
        if (!isTrash && target->GetLevel() < GameConfig::_MaxLevelItem &&
            target->GetLevel() == dragged->GetLevel() && target->GetId() != dragged->GetId()) {
            Merge(dragged, target);
            return;
        }
        if (isTrash) {
            ThrowAway(dragged);
            return;
        }
        // Swap has already given the dragged node its new index, so a ReturnToCell further down
        // brings it to the new cell, not the old one.
        if (target->GetId() != dragged->GetId()) Swap(dragged, target);
    }

    if (IsUsableCell(_LastIndex.x, _LastIndex.y) && !IsExistsNodeInGrid(_LastIndex.x, _LastIndex.y)) {
        MoveToEmptyCell(dragged);
    } else if (IsSetItemForMinerGold(_SetPosition) && _IsInteractGame) {
        // A refused track placement changes nothing on the board, so the node only has to go home.
        if (!PutOnTrack(dragged)) ReturnToCell(dragged);
    } else {
        ReturnToCell(dragged);
    }
}

// First half of a merge: the dragged node's cell is freed and the result stored at once, then
// input stays frozen through the animation and the choice. FinishMerge completes the second half.
void GameManager::Merge(NodeComponent* dragged, NodeComponent* target) {
    SetNodeInGrid(_PreviousIndex.x, _PreviousIndex.y, nullptr);
    SetFreeIndexGrid(_PreviousIndex.x, _PreviousIndex.y);
    _StoredMergeLevel = 0;
    // Must be read before StoreMergeResult, which may raise LastLevelUnlocked; FinishMerge
    // compares against this older value to decide whether to announce an unlock.
    _LevelUnlockedBeforeMerge = PlayerData::LastLevelUnlocked;
    // Saved before the animation, so the stored board already holds the merged item while the
    // choice is still open.
    StoreMergeResult(*target, target->GetLevel() + 1);
    _IsReady = false;
    glm::vec3 position = GetPositionWithIndex(target->GetIndexX(), target->GetIndexY());
    Ref<GameManager> self(this);
    FxMergeTwo(position, dragged->GetTransform(), target->GetTransform(), [self] {
        if (GameManager* board = self.Get()) board->MergeChoice();
    });
    SetDisableNodeIconItem(_PreviousIndex.x, _PreviousIndex.y);
}

void GameManager::ThrowAway(NodeComponent* dragged) {
    Log::Info("touch trash!!!!!!!!!!!!!!!");
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::BoxOpen);
    SetNodeInGrid(_PreviousIndex.x, _PreviousIndex.y, nullptr);
    SetFreeIndexGrid(_PreviousIndex.x, _PreviousIndex.y);
    PoolExtension::SetPool(dragged->GetPoolId(), dragged->GetTransform());
    SetDisableNodeIconItem(_PreviousIndex.x, _PreviousIndex.y);
    _NodeComponentInDrag = nullptr;
}

void GameManager::Swap(NodeComponent* dragged, NodeComponent* target) {
    _IsReady = false;
    // Copied because the tween callback runs after this call has ended and needs the indices of
    // this swap.
    glm::ivec2 previous = _PreviousIndex, last = _LastIndex;
    SetNodeInGrid(previous.x, previous.y, target);
    SetUnFreeIndexGrid(previous.x, previous.y);
    SetNodeInGrid(last.x, last.y, dragged);
    SetUnFreeIndexGrid(last.x, last.y);
    dragged->SetIndex(last.x, last.y);
    dragged->SetPosition(GetPositionWithIndex(last.x, last.y));
    glm::vec3 back = GetPositionWithIndex(previous.x, previous.y);
    Ref<GameManager> self(this);
    Ref<NodeComponent> moved(target);
    // The grid already shows the exchange; the target's own index follows when it arrives, and
    // only then is input accepted again.
    FxMoveNode(back, target->GetTransform(), [self, moved, previous, back] {
        GameManager* board = self.Get();
        NodeComponent* node = moved.Get();
        if (!board || !node) return;
        node->SetIndex(previous.x, previous.y);
        node->SetPosition(back);
        board->SetNodeInGrid(previous.x, previous.y, node);
        board->_IsReady = true;
    });
    SetDisableNodeIconItem(previous.x, previous.y);
    SetDisableNodeIconItem(last.x, last.y);
}

void GameManager::MoveToEmptyCell(NodeComponent* dragged) {
    // The old cell comes from the node's own index, which has to be read before SetIndex
    // overwrites it.
    glm::ivec2 old{dragged->GetIndexX(), dragged->GetIndexY()};
    SetNodeInGrid(old.x, old.y, nullptr);
    SetFreeIndexGrid(old.x, old.y);
    dragged->SetIndex(_LastIndex.x, _LastIndex.y);
    dragged->SetPosition(GetPositionWithIndex(_LastIndex.x, _LastIndex.y));
    FxPutNode(dragged->GetTransform(), nullptr);
    SetNodeInGrid(_LastIndex.x, _LastIndex.y, dragged);
    SetUnFreeIndexGrid(_LastIndex.x, _LastIndex.y);
    SetDisableNodeIconItem(old.x, old.y);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Backward);
}

// Sends a car to the track while its hidden node keeps the cell. All that can fail is checked
// first, so false means that no count, grid icon or saved data has changed, and the caller can
// simply return the node.
bool GameManager::PutOnTrack(NodeComponent* dragged) {
    auto* car = dynamic_cast<BasePlaneComponent*>(dragged);
    Transform* pooled = car ? PoolExtension::GetPool(PoolEnums::PoolId::BaseItemMoving, true) : nullptr;
    BasePlaneMoving* moving = pooled ? pooled->GetGameObject()->GetComponent<BasePlaneMoving>() : nullptr;
    if (!moving) {
        if (pooled) PoolExtension::SetPool(PoolEnums::PoolId::BaseItemMoving, pooled);
        return false;
    }
    int x = dragged->GetIndexX(), y = dragged->GetIndexY();
    ++_NumberBaseActive;
    UpdateBaseActiveForEarning();
    SetEnableNodeIconBack(x, y);
    car->SetDisable();
    // Being busy makes the next press on this cell a tap handled by TouchBusy, not a drag.
    car->SetBusy(true);
    car->SetPlaneMoving(moving);
    // The hidden car waits in its own cell, not where it was dropped.
    car->GetTransform()->SetPosition(GetPositionWithIndex(x, y));
    const ItemNodeData* data = _ItemNodeGroupData->GetDataItemWithLevel(car->GetLevel());
    moving->SetItemData(
        data, _BaseMovingItemImage ? _BaseMovingItemImage->GetSpriteWithLevel(car->GetLevel()) : NoPicture());
    moving->Register(Contains::StartIndexPoint);
    if (Transform* firework = PoolExtension::GetPool(PoolEnums::PoolId::FxExplose_Firework, false)) {
        firework->SetPosition(_PositionLine);
        firework->GetGameObject()->SetActive(true);
    }
    PlayerData::SaveItemMoving(car->GetLevel(), x, y);
    BoardHooks::Call(BoardHooks::Shared().PostCompletedTutorialHowToPlayGame);
    return true;
}

// Uses the node's current index as home, and input stays off until the node arrives.
void GameManager::ReturnToCell(NodeComponent* dragged) {
    _IsReady = false;
    int x = dragged->GetIndexX(), y = dragged->GetIndexY();
    SetDisableNodeIconItem(x, y);
    glm::vec3 home = GetPositionWithIndex(x, y);
    Ref<GameManager> self(this);
    Ref<NodeComponent> node(dragged);
    FxMoveNode(home, dragged->GetTransform(), [self, node, home] {
        if (GameManager* board = self.Get()) board->_IsReady = true;
        if (NodeComponent* n = node.Get()) n->GetTransform()->SetPosition(home);
    });
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Backward);
}

void GameManager::MergeChoice() {
    _IsMergePending = true;
    int r = Random::Range(0, 100);
    // The comparison includes the threshold: rolls 0 to 4 open the offer, or 0 to 9 from player
    // level 8.
    int threshold = PlayerData::Level >= kSuperMergeHighLevel ? 9 : 4;
    if (r <= threshold)
        OpenSuperMerge();
    else
        NormalMerge();
}

void GameManager::OpenSuperMerge() {
    const auto& open = BoardHooks::Shared().SuperMergeItemLevel;
    NodeComponent* dragged = _NodeComponentInDrag.Get();
    // Without the popup nobody would ever settle the merge and the board would stay frozen.
    if (!open || !dragged) {
        NormalMerge();
        return;
    }
    open(dragged->GetLevel());
}

// Without an available ad the merge stays pending and only a refresh is requested; NormalMerge or
// SuperMerge still has to settle it.
void GameManager::WatchAdsForSuperMerge() {
    const BoardHooks& hooks = BoardHooks::Shared();
    if (hooks.IsRewardVideoAvailable && hooks.IsRewardVideoAvailable() && hooks.ExecuteRewardAds) {
        Ref<GameManager> self(this);
        hooks.ExecuteRewardAds([self] {
            if (GameManager* board = self.Get()) board->SuperMerge();
        });
    } else {
        BoardHooks::Call(hooks.RefreshRewardVideo);
    }
}

// Settles a pending merge one level up. The pending flag makes a repeated call harmless, and if
// the target has vanished the board is released instead of staying frozen.
void GameManager::NormalMerge() {
    NodeComponent* target = _NodeComponentMerge.Get();
    if (!_IsMergePending) return;
    if (!target) {
        _IsMergePending = false;
        _IsReady = true;
        return;
    }
    // The target still has its old level here, as Init in FinishMerge is what raises it: a level 3
    // target becomes 4.
    FinishMerge(target->GetLevel() + 1);
    int r = Random::Range(0, 100);
    // Rolls 0 to 7 open the reward offer from player level 12, and rolls 0 to 4 below it.
    if ((r <= 7 && PlayerData::Level >= kMergeRewardHighLevel) ||
        (r <= 4 && PlayerData::Level < kMergeRewardHighLevel))
        OpenMergeReward();
    FXSunshine(target->GetPosition());
    BoardHooks::Call(BoardHooks::Shared().PostCompletedTutorialHowToPlayGame);
}

// Closes the popup even when no merge is pending, so a late ad callback cannot leave it open.
void GameManager::SuperMerge() {
    NodeComponent* target = _NodeComponentMerge.Get();
    const BoardHooks& hooks = BoardHooks::Shared();
    if (_IsMergePending && target) {
        int r = Random::Range(0, 100);
        // Rolls above 74, about one in four, add two levels: a level 3 target becomes 5 instead of
        // 4.
        FinishMerge(target->GetLevel() + (r > 74 ? 2 : 1));
        FXSunshine(target->GetPosition());
        BoardHooks::Call(hooks.PostCompletedTutorialHowToPlayGame);
    }
    BoardHooks::Call(hooks.SuperMergeDisableHud);
}

// Needs a live target, which both callers check beforehand. Clearing the pending flag first keeps
// the same merge from being settled twice.
void GameManager::FinishMerge(int level) {
    _IsMergePending = false;
    NodeComponent* target = _NodeComponentMerge.Get();
    if (NodeComponent* dragged = _NodeComponentInDrag.Get())
        PoolExtension::SetPool(dragged->GetPoolId(), dragged->GetTransform());
    // The node now belongs to the pool, so the drag reference is dropped before anything can move
    // it again.
    _NodeComponentInDrag = nullptr;
    Transform* tf = target->GetTransform();
    Tweens::Complete(tf);
    tf->SetLocalScale(glm::vec3(0));
    Ref<GameManager> self(this);
    // Input returns only when the pop ends, which lifts the freeze set in Merge.
    Tweens::Scale(tf, 1.0f, 0.2f).SetEase(Ease::OutBack).OnComplete([self] {
        if (GameManager* board = self.Get()) board->_IsReady = true;
    });
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::MergeCompleted);
    // After a normal merge this level is already stored and the call returns at once; a two-level
    // merge adds just the difference.
    StoreMergeResult(*target, level);
    const ItemNodeData* data = _ItemNodeGroupData->GetDataItemWithLevel(level);
    target->Init(data);
    const auto& hubExp = BoardHooks::Shared().GetPositionHubExp;
    FxStarsExp(target->GetPosition(), hubExp ? hubExp() : glm::vec3(0),
               [] { SoundManagerExtension::PlayAudioSound(nullptr, AudioEnums::SoundId::Stars); });
    SetNodeInGrid(target->GetIndexX(), target->GetIndexY(), target);
    if (data && data->Level > _LevelUnlockedBeforeMerge) SetUnlockHighItem(data->Level);
}

// Saves the result and grants experience, and may run twice per merge. Merging two level 3 items
// first grants the Exp of level 4; if the super merge then reaches 5, it grants Exp of 5 minus Exp
// of 4, so the total equals the Exp of level 5.
void GameManager::StoreMergeResult(const NodeComponent& target, int level) {
    if (level <= _StoredMergeLevel) return;
    auto expOf = [this](int carLevel) {
        // Level 0 stands for nothing stored yet and counts as 0, so the first call of a merge
        // grants the full amount.
        const ItemNodeData* data =
            carLevel > 0 ? _ItemNodeGroupData->GetDataItemWithLevel(carLevel) : nullptr;
        return data ? data->Exp : 0;
    };
    const int exp = expOf(level) - expOf(_StoredMergeLevel);
    _StoredMergeLevel = level;
    PlayerData::SaveItemStatic(level, target.GetIndexX(), target.GetIndexY());
    if (level > PlayerData::LastLevelUnlocked) {
        PlayerData::LastLevelUnlocked = level;
        PlayerData::SaveUnlockItemLevel();
    }
    if (GameActionManager* actions = GameActionManager::Instance()) actions->SetExp(exp);
}

void GameManager::SetUnlockHighItem(int level) {
    // Taking the maximum means a lower level can never reduce the saved progress.
    PlayerData::LastLevelUnlocked = std::max(PlayerData::LastLevelUnlocked, level);
    PlayerData::SaveUnlockItemLevel();
    const BoardHooks& hooks = BoardHooks::Shared();
    BoardHooks::Call(hooks.UnlockItemLevel, level);
    BoardHooks::Call(hooks.LogCarLevel, level);
}

}  // namespace mm

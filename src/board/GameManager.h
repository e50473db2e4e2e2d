#pragma once
// GameManager: the merge board. It owns the grid of parking cells and maps cells to scene
// positions, keeps the free-cell lists, restores every car from the player record and writes
// each change back per cell; reads the primary pointer once per frame to move, merge, swap,
// throw away and send cars to the track; drops reward boxes; keeps the track places; and plays
// the board's small animations.
//
// Cells are addressed (x, y): column x from the left, row y from the top; the trash is (3, -1).
#include "engine/core/Object.h"
#include "src/board/BoardLabel.h"
#include "src/board/BoardPicture.h"
#include "src/board/NodeComponent.h"
#include "src/data/BoxEnums.h"
#include "src/data/EquipmentImage.h"
#include "src/data/ItemNodeGroupData.h"
#include "src/data/ItemNodeImage.h"
#include "src/data/LevelData.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/Singleton.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mm {

class BasePlaneMoving;
class INodeGrid;
class NodeGridComponent;

class GameManager : public Singleton<GameManager> {
public:
    // The pointer must move this far (scene units) from the press point to count as a drag.
    static constexpr float kDragThreshold = 0.1f;
    static constexpr float kMoveNodeSeconds = 0.1f;
    static constexpr float kBackToNodeSeconds = 0.2f;
    static constexpr int kBestScoreHighLevel = 15;

    // ---- Scene settings (set before the object becomes active) ----
    // Builds one cell under the given parent.
    std::function<GameObject*(Transform* parent)> _TransformNode;
    Transform* _TransformStartPosition = nullptr;
    int _MaxRow = 5;
    int _MaxColumn = 4;
    float _DistanceOffset = 0.2f;
    float _WidthOffset = 1;
    float _HeightOffset = 1;
    const ItemNodeGroupData* _ItemNodeGroupData = nullptr;
    const LevelData* _LevelData = nullptr;
    // The trash object; made at start when not given.
    NodeComponent* _trashNode = nullptr;
    // Where the trash stands up the board; unset, just above the top row. A drop counts on any
    // height above the top row, so the scene may lift it clear of the buttons around the board.
    std::optional<float> _TrashPositionY;
    // Track: centre of the drop zone (parent of the place markers) and the finish line.
    Transform* _TransformLine = nullptr;
    Transform* _TransformEndLine = nullptr;
    Picture _SpriteBaseActive;
    Picture _SpriteBaseDeActive;
    BoardLabel* _TextBaseActive = nullptr;
    float _OffsetHeightSpriteBaseActive = 1;
    float _OffsetDistanceEachBase = 0.1f;
    float _HeightLine = 2;
    float _WidthLine = 2;
    GameObject* _FxExploseGold = nullptr;
    BoardPicture* _EndLineRenderer = nullptr;
    const EquipmentImage* _EquipmentImage = nullptr;
    const ItemNodeImage* _BaseMovingItemImage = nullptr;
    // Seconds of earnings in a merge reward, and the diamond price of the larger one.
    static constexpr int kDiamondPayForReward = 10;
    int rewardTimes = 10;
    int diamondPayForReward = kDiamondPayForReward;

    // Pointer (window pixels) to scene position; the main camera's conversion when not set.
    void SetScreenToWorld(std::function<glm::vec3(glm::vec2)> convert) {
        _ScreenToWorld = std::move(convert);
    }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // ---- Grid ----
    glm::vec3 GetPositionWithIndex(int xColumn, int yRow);
    // The same position without remembering it, for the board's drawing.
    glm::vec3 CellPosition(int xColumn, int yRow) const;
    int GetIndexXWithPositionX(float x) const;
    int GetIndexYWithPositionY(float y) const;
    bool IsOutOfGrid(int xColumn, int yRow) const;
    // Within the usable area of the player's level.
    bool IsUsableCell(int xColumn, int yRow) const;
    bool IsExistsNodeInGrid(int xColumn, int yRow) const;
    NodeComponent* GetNodeInGrid(int xColumn, int yRow) const;
    void SetNodeInGrid(int xColumn, int yRow, NodeComponent* node);
    void SetFlightNodeInGrid(int xColumn, int yRow, NodeComponent* node);
    void SetStateInGrid(int xColumn, int yRow, bool isActive);
    void SetBaseItemGrid(const ItemNodeData* itemNodeData, int xColumn, int yRow);
    void SetEnableNodeIconItem(int level, int xColumn, int yRow);
    void SetDisableNodeIconItem(int xColumn, int yRow);
    void SetEnableNodeIconBack(int xColumn, int yRow);
    void SetDisableNodeIconBack(int xColumn, int yRow);
    void EnableOutlineSelected(int instanceId, int level);
    void DisableOutlineSelected();
    glm::ivec2 GetFreeIndexGrid();
    void SetFreeIndexGrid(int xColumn, int yRow);
    void SetUnFreeIndexGrid(int xColumn, int yRow);
    bool IsFreeIndexGrid() const { return !_FreeIndexXColumn.empty(); }
    void UpdateFreeList();
    void InstanceBase();
    void EnableTouch() { _IsTouchReady = true; }
    void DisableTouch() { _IsTouchReady = false; }
    glm::vec3 GetPositionBusyItemNode();
    glm::vec3 GetPositionFreeItemNode();
    std::vector<glm::vec3> GetRandomFreeToUseItemNode();
    glm::vec3 GetPositionStartLine() const { return _PositionLine; }
    glm::vec3 GetPositionEndLine() const { return _PositionEndLine; }

    // ---- Drag and merge ----
    glm::vec3 ConvertScreenTouchToPosition() const;
    void NormalMerge();
    void OpenSuperMerge();
    void SuperMerge();
    void WatchAdsForSuperMerge();
    void SetUnlockHighItem(int level);

    // ---- Boxes and merge rewards ----
    void SetRandomReward();
    void SetRandomTouchBoxReward();
    void SetBoxReward(int item_level);
    void ForceUnlockAllBoxes();
    void OpenMergeReward();
    void RewardCoinNormal();
    void WatchAdsMergeReward();
    void RewardCoinFromAds();
    void RewardCoinFromDiamond();

    // ---- Track ----
    bool IsSetItemForMinerGold(const glm::vec3& position) const;
    void InitBaseActive();
    void InstanceBaseActive();
    void UpdateBaseActiveForEarning();
    void MinusBaseActive();
    void LoadBaseMoving();
    void LoadRevenueOffline();
    void SetItemBackToNode(int indexX, int indexY, BasePlaneMoving* basePlaneMoving,
                           NodeComponent* nodeComponent);
    void SetItemBackToNodeFlight(int indexX, int indexY, BasePlaneMoving* basePlaneMoving,
                                 NodeComponent* nodeComponent);
    void CalculateFlightTimeEarning();

    // ---- Leaving for a parking mode ----
    // Build index of the path-drawing level for a stored level: level + 3, and past the last
    // level ((index / 103) + 50) mod 103, so play goes on among the later levels.
    static int PathLevelBuildIndex(int storedLevel);
    // Takes the board down without touching the record and loads the parking puzzle (mode != 0)
    // or the current path-drawing level (mode 0).
    void OpenParkingCarMode(int mode);

    // ---- Effects ----
    void FxMoveNode(const glm::vec3& position, Transform* tf1, std::function<void()> OnCompleted);
    void FxPutNode(Transform* tf1, std::function<void()> OnCompleted);
    void FxAppear(Transform* tf, std::function<void()> OnCompleted);
    void FxDeAppear(Transform* tf, std::function<void()> OnCompleted);
    void FxMergeTwo(const glm::vec3& position, Transform* tf1, Transform* tf2,
                    std::function<void()> OnCompleted);
    void FxStarsExp(const glm::vec3& start_position, const glm::vec3& end_position,
                    std::function<void()> OnCompleted);
    void FXSunshine(const glm::vec3& position);
    void FxExploseGold();
    void FxDisplayGold(const glm::vec3& position, const std::string& value);
    // A coin pops up at `position` and flies to the HUD's coin counter: the lap it shows is
    // already paid, the flight only shows where the money went.
    void FxFlyLapCoin(const glm::vec3& position);
    void ShakeEndLine();
    void ShakeCoins();

    // ---- State, for the tutorial, the features and tests ----
    bool IsReady() const { return _IsReady; }
    bool IsTouchReady() const { return _IsTouchReady; }
    bool IsInteractGame() const { return _IsInteractGame; }
    bool IsDrag() const { return _IsDrag; }
    bool IsBeginDrag() const { return _IsBeginDrag; }
    int GetRow() const { return _Row; }
    int GetColumn() const { return _Column; }
    int GetMaxNodeActive() const { return _MaxNodeActive; }
    int GetNumberBaseActive() const { return _NumberBaseActive; }
    int GetMaxBaseActive() const { return _MaxBaseActive; }
    const std::vector<BoardPicture*>& GetRendererBaseActive() const { return _RendererBaseActive; }
    NodeGridComponent* GetGridNode(int xColumn, int yRow) const;
    const std::vector<int>& GetFreeIndexXColumn() const { return _FreeIndexXColumn; }
    const std::vector<int>& GetFreeIndexYColumn() const { return _FreeIndexYColumn; }
    NodeComponent* GetTrashNode() const { return _trashNode; }

private:
    // Start-up steps.
    void InitConfig();
    void InitNodes();
    void InitGrids();
    void InitFreeList();
    void LoadBase();
    void HandleStateInteractGame(const std::any& param);

    // Calls fn(x, y) for every usable cell, column by column, top row first.
    template <class F>
    void ForEachUsableCell(F&& fn) const {
        for (int x = 0; x < _Column; ++x)
            for (int y = 0; y < _Row && IsUsableCell(x, y); ++y) fn(x, y);
    }
    bool IsInFullGrid(int xColumn, int yRow) const;
    void PlaceTrash();

    // The input step.
    void Press();
    void Hold();
    void Release();
    void Merge(NodeComponent* dragged, NodeComponent* target);
    void ThrowAway(NodeComponent* dragged);
    void Swap(NodeComponent* dragged, NodeComponent* target);
    void MoveToEmptyCell(NodeComponent* dragged);
    bool PutOnTrack(NodeComponent* dragged);
    void ReturnToCell(NodeComponent* dragged);
    void MergeChoice();
    // Raises the merge target to `level`; the shared steps of a normal and a super merge.
    void FinishMerge(int level);
    // Stores the merged car of `level` in the target's cell and pays its experience, in the frame the
    // merge is decided: the animation and the super-merge offer only show what is already kept.
    void StoreMergeResult(const NodeComponent& target, int level);
    void PlaceBox(const ItemNodeData* data, BoxEnums::BoxId id);
    void GrantMergeReward(double times);

    std::function<glm::vec3(glm::vec2)> _ScreenToWorld;

    glm::vec3 _DefaultPosition{0};
    glm::vec3 _SetPosition{0};
    glm::vec3 _DragPosition{0};
    // The press point, apart from _SetPosition, which every cell position query overwrites.
    glm::vec3 _PressPosition{0};
    glm::vec3 _OffsetPosition{0};
    glm::vec3 _PositionLine{0};
    glm::vec3 _PositionEndLine{0};
    bool _IsDrag = false;
    bool _IsBeginDrag = false;
    bool _IsReady = false;
    bool _IsRenderDrag = false;
    bool _IsTouchReady = false;
    bool _IsNodeInBusy = false;
    bool _IsEnableOutline = false;
    bool _IsInteractGame = false;
    // A merge animation ended and its result is not settled yet.
    bool _IsMergePending = false;
    // The level the running merge has already stored and paid experience for.
    int _StoredMergeLevel = 0;
    // The highest car level before the running merge: its new car's popup shows after the animation.
    int _LevelUnlockedBeforeMerge = 0;
    glm::ivec2 _PreviousIndex{0};
    glm::ivec2 _LastIndex{0};
    glm::ivec2 _FreeIndex{-1, -1};
    Ref<NodeComponent> _NodeComponentInDrag;
    Ref<NodeComponent> _NodeComponentMerge;
    Transform* _TransformInDrag = nullptr;

    std::vector<std::vector<Ref<NodeComponent>>> _ItemNode;
    std::vector<std::vector<NodeGridComponent*>> _GridNode;
    std::vector<std::vector<INodeGrid*>> _INodeGrids;
    std::vector<int> _FreeIndexXColumn;
    std::vector<int> _FreeIndexYColumn;
    int _Row = 0;
    int _Column = 0;
    int _MaxNodeActive = 0;

    int _NumberBaseActive = 0;
    int _MaxBaseActive = 0;
    std::vector<BoardPicture*> _RendererBaseActive;

    ActionCallback _InteractGameCallback;
};

}  // namespace mm

/*
 * Builds the board at start and keeps its cell bookkeeping. Three tables of the full grid size,
 * indexed by column and then row, hold the cars, the cell components and their interfaces, while
 * the player's level decides how much of them is used. InstanceBase sets the column and row counts
 * on which the position conversions and the loops over usable cells depend. Cars are placed by
 * SetBaseItemGrid, which stores them through SetNodeInGrid in the table and the player record. Two
 * parallel lists hold the free cells, and callers must keep them in step with the car table
 * themselves.
 */
#include "src/board/GameManager.h"

#include "engine/core/Log.h"
#include "src/board/BasePlaneComponent.h"
#include "src/board/BoardHooks.h"
#include "src/board/NodeGridComponent.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/pool/PoolExtension.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Vector.h"
#include "src/sound/SoundManagerExtension.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

#include <algorithm>

namespace mm {

namespace {
constexpr int kTutorialHowToPlayGame = 1;
// Row -1 lies outside the grid, so the trash can never be taken for a parking cell.
constexpr glm::ivec2 kTrashIndex{3, -1};
}  // namespace

// The order matters: InitConfig supplies the data and the centre position, InitNodes the tables
// that InitGrids fills, and InstanceBase the usable area. InitFreeList then lists every usable
// cell as free, so that LoadBase can strike out those it fills.
void GameManager::Start() {
    if (!IsInstance()) return;
    InitConfig();
    InitNodes();
    InitGrids();
    InstanceBase();
    InitFreeList();
    InitBaseActive();
    LoadBase();
    LoadBaseMoving();
    LoadRevenueOffline();
    SoundManagerExtension::PlayAudioMusic(this, AudioEnums::MusicId::Background, true, true);
    // The callback is kept in a member because OnDestroy has to remove the same one that was
    // registered here.
    _InteractGameCallback = ActionCallback::From(this, &GameManager::HandleStateInteractGame);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::SetStateInteractGame,
                                                _InteractGameCallback);
    const BoardHooks& hooks = BoardHooks::Shared();
    if (PlayerData::IsTutorialCompleted(kTutorialHowToPlayGame))
        BoardHooks::Call(hooks.ShowBanner);
    else
        BoardHooks::Call(hooks.StartTutorialHowToPlayGame);
    // Coins won in a path-drawing level are paid once the board is back.
    CalculateFlightTimeEarning();
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused) BoardHooks::Call(BoardHooks::Shared().ShowBanner);
}

void GameManager::OnDestroy() {
    // A duplicate that is not the registered instance skipped Start, so it has nothing to
    // unregister or save.
    if (IsInstance()) {
        if (_InteractGameCallback && ActionEventDispatcher::Instance())
            ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::SetStateInteractGame,
                                                      _InteractGameCallback);
        PlayerData::SaveTotalTimeMultiRewardCoins();
        PlayerData::SaveTotalTimeFlightMultiRewardCoins();
    }
    Singleton::OnDestroy();
}

void GameManager::HandleStateInteractGame(const std::any& param) {
    // The pointer form of any_cast yields null for another type, so an event with a different
    // payload is ignored instead of throwing.
    if (const bool* isInteract = std::any_cast<bool>(&param)) _IsInteractGame = *isInteract;
}

void GameManager::InitConfig() {
    const GameData& data = GameData::Current();
    // Only fields the scene left empty are filled, so scene settings take precedence over the game
    // data.
    if (!_ItemNodeGroupData) _ItemNodeGroupData = &data.ItemNodes;
    if (!_LevelData) _LevelData = &data.Levels;
    if (!_EquipmentImage) _EquipmentImage = &data.EquipmentImages;
    if (!_BaseMovingItemImage) _BaseMovingItemImage = &data.MovingItemImage;
    if (!_TransformStartPosition) _TransformStartPosition = GetTransform();
    _DefaultPosition = _TransformStartPosition->Position();
    if (_TransformLine) _PositionLine = _TransformLine->Position();
    if (_TransformEndLine) _PositionEndLine = _TransformEndLine->Position();
    if (!_trashNode) {
        _trashNode = GameObject::Create("Trash", _TransformStartPosition)->AddComponent<NodeComponent>();
        _trashNode->SetPoolId(PoolEnums::PoolId::Trash);
    }
    _trashNode->SetIndex(kTrashIndex.x, kTrashIndex.y);
    _IsReady = true;
    _IsTouchReady = true;
    _IsInteractGame = true;
}

void GameManager::InitNodes() {
    // The tables get their full size once, so a level-up only widens the used part and leaves the
    // stored cars in place.
    _ItemNode.assign(static_cast<size_t>(_MaxColumn),
                     std::vector<Ref<NodeComponent>>(static_cast<size_t>(_MaxRow)));
    _GridNode.assign(static_cast<size_t>(_MaxColumn),
                     std::vector<NodeGridComponent*>(static_cast<size_t>(_MaxRow)));
    _INodeGrids.assign(static_cast<size_t>(_MaxColumn),
                       std::vector<INodeGrid*>(static_cast<size_t>(_MaxRow)));
}

void GameManager::InitGrids() {
    const ItemNodeImage* pictures = &GameData::Current().DisplayItemImage;
    for (int x = 0; x < _MaxColumn; ++x) {
        for (int y = 0; y < _MaxRow; ++y) {
            GameObject* object = _TransformNode ? _TransformNode(_TransformStartPosition)
                                                : GameObject::Create("Node", _TransformStartPosition);
            object->SetName(fmt::format("Node-{}-{}", x, y));
            auto* cell = object->GetComponent<NodeGridComponent>();
            // A component that the scene's builder already put on the object keeps its own
            // pictures; only one added here gets the data's set.
            if (!cell) {
                cell = object->AddComponent<NodeGridComponent>();
                cell->_ItemNodeImage = pictures;
            }
            cell->Init(nullptr);
            cell->SetIndex(x, y);
            // The column and row counts are still 0 on this pass, so the position is provisional.
            // InstanceBase moves the usable cells to their final places and enables them.
            cell->SetPosition(GetPositionWithIndex(x, y));
            cell->SetEnable();
            _GridNode[x][y] = cell;
            _INodeGrids[x][y] = cell;
            cell->DisableIconBack();
            cell->DisableIconItem();
            cell->Disable();
        }
    }
}

void GameManager::InstanceBase() {
    int n = _LevelData ? _LevelData->GetMaxItemWithLevel(PlayerData::Level) : 0;
    _MaxNodeActive = n;
    if (n > 4) {
        _Column = _MaxColumn;
        int q = _MaxColumn > 0 ? n / _MaxColumn : 0;
        _Row = q < 2 ? 2 : std::min(q, _MaxRow);
        // A remainder needs one more row. With 4 columns and 10 cells, q is 2, two rows hold 8,
        // and the 2 left over make a third row.
        if (n - _Row * _MaxColumn >= 1) _Row = std::min(_Row + 1, _MaxRow);
    } else {
        // On the first call _Column is 0, which gives the 2 x 2 start area; missing level data
        // ends up here too, with n as 0.
        _Column = _Column < 2 || _MaxColumn < 2 ? 2 : std::min(_Column, _MaxColumn);
        _Row = std::min(_Column, _MaxRow);
        _MaxNodeActive = 4;
    }
    // A grid smaller than the 2 x 2 start area keeps to its own size.
    _Column = std::min(_Column, _MaxColumn);
    _Row = std::min(_Row, _MaxRow);
    ForEachUsableCell([this](int x, int y) {
        _INodeGrids[x][y]->Enable();
        glm::vec3 p = GetPositionWithIndex(x, y);
        // The grid is centred, so a changed row or column count shifts every cell, and parked cars
        // have to move along with theirs.
        if (NodeComponent* item = _ItemNode[x][y].Get()) item->GetTransform()->SetPosition(p);
        _GridNode[x][y]->GetTransform()->SetPosition(p);
    });
    PlaceTrash();
}

void GameManager::PlaceTrash() {
    if (!_trashNode) return;
    // GetPositionWithIndex overwrites _SetPosition, so the earlier value is put back after the
    // trash is placed.
    glm::vec3 saved = _SetPosition;
    glm::vec3 position = GetPositionWithIndex(kTrashIndex.x, kTrashIndex.y);
    if (_TrashPositionY) position.y = *_TrashPositionY;
    _trashNode->GetTransform()->SetPosition(position);
    _SetPosition = saved;
}

void GameManager::InitFreeList() {
    // Both lists are rebuilt from the car table, so a repeated call after a level-up adds the new
    // cells without listing old ones twice.
    _FreeIndexXColumn.clear();
    _FreeIndexYColumn.clear();
    ForEachUsableCell([this](int x, int y) {
        if (!_ItemNode[x][y].Get()) SetFreeIndexGrid(x, y);
    });
}

void GameManager::UpdateFreeList() {
    InitFreeList();
}

void GameManager::LoadBase() {
    ForEachUsableCell([this](int x, int y) {
        int level = PlayerData::LoadLevelItemStatic(x, y);
        // A stored level of -1 marks an empty cell; SetNodeInGrid writes the same value when it is
        // given no node.
        if (level == -1) return;
        SetBaseItemGrid(_ItemNodeGroupData->GetDataItemWithLevel(level), x, y);
        SetUnFreeIndexGrid(x, y);
    });
}

glm::vec3 GameManager::GetPositionWithIndex(int xColumn, int yRow) {
    _SetPosition = CellPosition(xColumn, yRow);
    return _SetPosition;
}

// Centres the grid on _DefaultPosition, with rows running downwards. At the default width 1 and
// gap 0.2, four columns stand at -1.8, -0.6, 0.6 and 1.8 from the centre.
glm::vec3 GameManager::CellPosition(int xColumn, int yRow) const {
    float C = static_cast<float>(_Column), R = static_cast<float>(_Row);
    return {_DefaultPosition.x + (_WidthOffset + _DistanceOffset) * (xColumn - (C - 1) / 2),
            _DefaultPosition.y - (_HeightOffset + _DistanceOffset) * (yRow - (R - 1) / 2), 0};
}

int GameManager::GetIndexXWithPositionX(float x) const {
    // Adding half a width makes a column begin at its cell's left edge, and the gap to the right
    // counts towards it. With four columns around 0, x from -2.3 up to -1.1 gives column 0.
    float value = (x + _WidthOffset / 2 - _DefaultPosition.x) / (_WidthOffset + _DistanceOffset) +
                  (static_cast<float>(_Column) - 1) / 2;
    // The sign is tested before the cast because the cast cuts towards zero and would turn -0.5
    // into column 0.
    return value < 0 ? -1 : static_cast<int>(value);
}

int GameManager::GetIndexYWithPositionY(float y) const {
    float value = (_DefaultPosition.y - y + _HeightOffset) / (_HeightOffset + _DistanceOffset) +
                  (static_cast<float>(_Row) - 1) / 2;
    // A point above the top row's range gives -1, which is also the trash's row. Below the grid
    // the result can exceed the last row, so callers need a range check.
    return value < 0 ? -1 : static_cast<int>(value);
}

bool GameManager::IsOutOfGrid(int xColumn, int yRow) const {
    return xColumn < 0 || yRow < 0 || xColumn >= _Column || yRow >= _Row;
}

bool GameManager::IsUsableCell(int xColumn, int yRow) const {
    // Cells are counted row by row from the top left. With 4 columns and 10 active cells, (1, 2)
    // is number 9 and usable, while (2, 2) is number 10 and is not.
    return !IsOutOfGrid(xColumn, yRow) && xColumn + yRow * _Column <= _MaxNodeActive - 1;
}

bool GameManager::IsInFullGrid(int xColumn, int yRow) const {
    // Tests against the full tables rather than the used area, and also fails while InitNodes has
    // not built them yet.
    return xColumn >= 0 && yRow >= 0 && xColumn < static_cast<int>(_ItemNode.size()) && yRow < _MaxRow;
}

bool GameManager::IsExistsNodeInGrid(int xColumn, int yRow) const {
    return IsInFullGrid(xColumn, yRow) && _ItemNode[xColumn][yRow].Get() != nullptr;
}

NodeComponent* GameManager::GetNodeInGrid(int xColumn, int yRow) const {
    if (IsOutOfGrid(xColumn, yRow))
        return xColumn == kTrashIndex.x && yRow == kTrashIndex.y ? _trashNode : nullptr;
    return _ItemNode[xColumn][yRow].Get();
}

NodeGridComponent* GameManager::GetGridNode(int xColumn, int yRow) const {
    return IsInFullGrid(xColumn, yRow) ? _GridNode[xColumn][yRow] : nullptr;
}

// Changes the table and the cell's display info but not the player record; SetNodeInGrid is the
// variant that also saves. A null node empties the cell.
void GameManager::SetFlightNodeInGrid(int xColumn, int yRow, NodeComponent* node) {
    if (!IsInFullGrid(xColumn, yRow)) {
        Log::Error("[Game Manager] No cell {} : {} to put an item in", xColumn, yRow);
        return;
    }
    _ItemNode[xColumn][yRow] = node;
    _INodeGrids[xColumn][yRow]->SetInfo(node ? node->GetId() : -1, node ? node->GetLevel() : -1);
}

void GameManager::SetNodeInGrid(int xColumn, int yRow, NodeComponent* node) {
    // The range is checked here as well, because SetFlightNodeInGrid reports no failure and the
    // record must not be written for a cell that does not exist.
    if (!IsInFullGrid(xColumn, yRow)) {
        Log::Error("[Game Manager] No cell {} : {} to put an item in", xColumn, yRow);
        return;
    }
    SetFlightNodeInGrid(xColumn, yRow, node);
    PlayerData::SaveItemStatic(node ? node->GetLevel() : -1, xColumn, yRow);
}

void GameManager::SetStateInGrid(int xColumn, int yRow, bool isActive) {
    if (!IsOutOfGrid(xColumn, yRow)) _INodeGrids[xColumn][yRow]->SetState(isActive);
}

void GameManager::SetBaseItemGrid(const ItemNodeData* itemNodeData, int xColumn, int yRow) {
    Transform* pooled = PoolExtension::GetPool(PoolEnums::PoolId::BaseItemGrid, true);
    NodeComponent* node = pooled ? pooled->GetGameObject()->GetComponent<NodeComponent>() : nullptr;
    if (!node) {
        Log::Error("[Game Manager] No car to place in {} : {}", xColumn, yRow);
        return;
    }
    node->SetEnable();
    node->SetIndex(xColumn, yRow);
    node->SetPosition(GetPositionWithIndex(xColumn, yRow));
    node->SetBusy(false);
    // Init has to precede SetNodeInGrid, which reads the node's id and level for the cell and the
    // record.
    node->Init(itemNodeData);
    SetNodeInGrid(xColumn, yRow, node);
    SetStateInGrid(xColumn, yRow, true);
    FxAppear(node->GetTransform(), nullptr);
}

void GameManager::SetEnableNodeIconItem(int level, int xColumn, int yRow) {
    if (!IsOutOfGrid(xColumn, yRow)) _INodeGrids[xColumn][yRow]->EnableIconItem(level);
}

void GameManager::SetDisableNodeIconItem(int xColumn, int yRow) {
    if (!IsOutOfGrid(xColumn, yRow)) _INodeGrids[xColumn][yRow]->DisableIconItem();
}

void GameManager::SetEnableNodeIconBack(int xColumn, int yRow) {
    if (!IsOutOfGrid(xColumn, yRow)) _INodeGrids[xColumn][yRow]->EnableIconBack();
}

void GameManager::SetDisableNodeIconBack(int xColumn, int yRow) {
    if (!IsOutOfGrid(xColumn, yRow)) _INodeGrids[xColumn][yRow]->DisableIconBack();
}

void GameManager::EnableOutlineSelected(int instanceId, int level) {
    ForEachUsableCell([&](int x, int y) { _INodeGrids[x][y]->EnableOutline(instanceId, level); });
    _IsEnableOutline = true;
}

void GameManager::DisableOutlineSelected() {
    ForEachUsableCell([&](int x, int y) { _INodeGrids[x][y]->DisableOutline(); });
    _IsEnableOutline = false;
}

// Draws a random free cell and takes it off the lists, so the caller owns it and must return it
// with SetFreeIndexGrid if it stays empty. A full board gives (-1, -1).
glm::ivec2 GameManager::GetFreeIndexGrid() {
    if (_FreeIndexXColumn.empty()) return {-1, -1};
    int i = Random::Range(0, static_cast<int>(_FreeIndexXColumn.size()));
    _FreeIndex = {_FreeIndexXColumn[static_cast<size_t>(i)], _FreeIndexYColumn[static_cast<size_t>(i)]};
    // The same index is erased from both lists, since equal positions in them describe one cell.
    _FreeIndexXColumn.erase(_FreeIndexXColumn.begin() + i);
    _FreeIndexYColumn.erase(_FreeIndexYColumn.begin() + i);
    return _FreeIndex;
}

// Does not look for duplicates: a cell listed twice could be handed out twice by GetFreeIndexGrid.
void GameManager::SetFreeIndexGrid(int xColumn, int yRow) {
    _FreeIndexXColumn.push_back(xColumn);
    _FreeIndexYColumn.push_back(yRow);
}

void GameManager::SetUnFreeIndexGrid(int xColumn, int yRow) {
    for (size_t i = 0; i < _FreeIndexXColumn.size(); ++i) {
        if (_FreeIndexXColumn[i] == xColumn && _FreeIndexYColumn[i] == yRow) {
            _FreeIndexXColumn.erase(_FreeIndexXColumn.begin() + static_cast<long>(i));
            _FreeIndexYColumn.erase(_FreeIndexYColumn.begin() + static_cast<long>(i));
            // Returning at once avoids walking on with indices that the erase has shifted; a cell
            // that is not listed changes nothing.
            return;
        }
    }
}

// Searches column by column and returns Vector3Null when no car is busy. A hit also overwrites
// _SetPosition.
glm::vec3 GameManager::GetPositionBusyItemNode() {
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; y < _Row; ++y)
            if (NodeComponent* item = _ItemNode[x][y].Get(); item && item->IsBusy())
                return GetPositionWithIndex(x, y);
    return Vector::Vector3Null;
}

glm::vec3 GameManager::GetPositionFreeItemNode() {
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; y < _Row; ++y)
            if (NodeComponent* item = _ItemNode[x][y].Get(); item && !item->IsBusy())
                return GetPositionWithIndex(x, y);
    return Vector::Vector3Null;
}

// Returns the positions of two parked cars of equal level, or an empty list. The first match in
// column order wins: levels 2, 5, 2 give the first and third car.
std::vector<glm::vec3> GameManager::GetRandomFreeToUseItemNode() {
    std::vector<glm::ivec2> parked;
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; y < _Row; ++y)
            if (NodeComponent* item = _ItemNode[x][y].Get(); item && !item->IsBusy())
                parked.push_back({x, y});
    for (size_t i = 0; i < parked.size(); ++i) {
        NodeComponent* a = _ItemNode[parked[i].x][parked[i].y].Get();
        for (size_t j = i + 1; j < parked.size(); ++j) {
            NodeComponent* b = _ItemNode[parked[j].x][parked[j].y].Get();
            // The pointer comparison keeps a car that stands in two table cells from being paired
            // with itself.
            if (a != b && a->GetLevel() == b->GetLevel())
                return {GetPositionWithIndex(parked[i].x, parked[i].y),
                        GetPositionWithIndex(parked[j].x, parked[j].y)};
        }
    }
    return {};
}

}  // namespace mm

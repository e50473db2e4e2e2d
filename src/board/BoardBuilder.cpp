/*
 * Assembles the board as a tree of objects under one root and returns pointers to its main
 * components. Pools come first, then the track, then the earning and action managers, and the
 * board controller last, so the others are in place when it goes active. The pool, track and
 * controller objects stay inactive until their settings are filled in. Pools and controller also
 * receive factories that can run after Build returns, so whatever those refer to must live as long
 * as the board.
 */
#include "src/board/BoardBuilder.h"

#include "src/board/BasePlaneComponent.h"
#include "src/board/BasePlaneMoving.h"
#include "src/board/BoxBehaviour.h"
#include "src/board/EarningManager.h"
#include "src/board/FXCoin.h"
#include "src/board/GameActionManager.h"
#include "src/board/GameManager.h"
#include "src/board/GameMovingManager.h"
#include "src/board/NodeGridComponent.h"
#include "src/data/GameData.h"
#include "src/pool/PoolComponent.h"

namespace mm {

namespace {

using Id = PoolEnums::PoolId;
using Decorate = std::function<void(Id, GameObject*)>;

// Effects that end by themselves hand themselves back after this.
constexpr float kEffectSeconds = 1.0f;

// Creates one pooled object and returns it as T. GameObject is not a component, so for plain
// effects the object itself comes back; otherwise T is added last, after the pool settings and the
// look. The id and duration are stored on the PoolComponent before decorate runs, so decorate can
// already find them there.
template <class T>
T* Pooled(const char* name, Transform* parent, Id id, const Decorate& decorate = {}, float duration = 0) {
    GameObject* object = GameObject::Create(name, parent);
    auto* pooled = object->AddComponent<PoolComponent>();
    pooled->poolID = id;
    pooled->duration = duration;
    if (decorate) decorate(id, object);
    if constexpr (std::is_same_v<T, GameObject>)
        return object;
    else
        return object->AddComponent<T>();
}

PoolData Row(Id id, int quantity, std::function<GameObject*(Transform*)> make) {
    return {id, std::move(make), quantity, true};
}

}  // namespace

Board BoardBuilder::Build(const BoardLayout& layout) {
    // The factories and the controller keep references into this data, so it has to outlive the
    // board.
    const GameData& data = GameData::Current();
    // Captured by value: pools make more copies long after this returns.
    Decorate decorate = layout.decorateEffect;
    // Holds plain pointers and owns nothing: the components live on objects under root.
    Board board;
    GameObject* root = GameObject::Create("Board");

    GameObject* poolObject = GameObject::Create("BoardPools", root->GetTransform());
    // Off until poolData is complete, so the register does not go active with a partial list.
    poolObject->SetActive(false);
    board.pools = poolObject->AddComponent<PoolRegister>();
    int q = layout.poolQuantity;
    board.pools->poolData = {
        Row(Id::BaseItemGrid, q,
            [&data](Transform* parent) {
                auto* car = Pooled<BasePlaneComponent>("BasePlane", parent, Id::BaseItemGrid);
                // The id goes to the node itself as well as to the PoolComponent filled in Pooled.
                car->SetPoolId(Id::BaseItemGrid);
                car->_ItemNodeImage = &data.DisplayItemImage;
                return car->GetGameObject();
            }),
        Row(Id::BaseItemBox, q,
            [&data](Transform* parent) {
                auto* box = Pooled<BoxBehaviour>("Box", parent, Id::BaseItemBox);
                box->SetPoolId(Id::BaseItemBox);
                box->_BoxData = &data.Boxes;
                return box->GetGameObject();
            }),
        Row(Id::BaseItemMoving, q,
            [&data](Transform* parent) {
                // _PoolId already starts as BaseItemMoving, so the SetPoolId step used for cars
                // and boxes is not needed.
                auto* moving = Pooled<BasePlaneMoving>("BaseMoving", parent, Id::BaseItemMoving);
                moving->_ColorData = &data.TrailColors;
                return moving->GetGameObject();
            }),
        Row(Id::FxStarExp, q,
            [decorate](Transform* parent) {
                // No duration is passed, so this effect keeps 0, while the sunshine and firework
                // get kEffectSeconds.
                return Pooled<GameObject>("FxStarExp", parent, Id::FxStarExp, decorate);
            }),
        Row(Id::FxSunshine, q,
            [decorate](Transform* parent) {
                return Pooled<GameObject>("FxSunshine", parent, Id::FxSunshine, decorate, kEffectSeconds);
            }),
        Row(Id::FxExplose_Firework, q,
            [decorate](Transform* parent) {
                return Pooled<GameObject>("FxFirework", parent, Id::FxExplose_Firework, decorate,
                                          kEffectSeconds);
            }),
        Row(Id::FxItem_Coins, q,
            [](Transform* parent) { return Pooled<GameObject>("FxItemCoins", parent, Id::FxItem_Coins); }),
        Row(Id::FxItem_Diamond, q,
            [](Transform* parent) {
                // Like the coins and the raise-gold object, this gets no decorate call;
                // decorateEffect is called just for the star, sunshine and firework ids.
                return Pooled<GameObject>("FxItemDiamond", parent, Id::FxItem_Diamond);
            }),
        Row(Id::FxRaiseGold, q,
            [](Transform* parent) {
                // A factory has to return a GameObject, so the FXCoin component is turned back
                // into its object.
                return Pooled<FXCoin>("FxRaiseGold", parent, Id::FxRaiseGold)->GetGameObject();
            }),
    };
    poolObject->SetActive(true);

    GameObject* track = GameObject::Create("Track", root->GetTransform());
    track->SetActive(false);
    board.movingManager = track->AddComponent<GameMovingManager>();
    // The list keeps the layout's order, so startIndexPoint names the same entry in both: by
    // default, index 0 is (-2.6, -3, 0).
    for (size_t i = 0; i < layout.waypoints.size(); ++i) {
        GameObject* waypoint = GameObject::Create("Waypoint", track->GetTransform());
        waypoint->GetTransform()->SetPosition(layout.waypoints[i]);
        board.movingManager->_TransformsPathMoving.push_back(waypoint->GetTransform());
    }
    board.movingManager->_StartIndexPoint = layout.startIndexPoint;
    track->SetActive(true);

    board.earningManager =
        GameObject::Create("EarningManager", root->GetTransform())->AddComponent<EarningManager>();
    board.actionManager =
        GameObject::Create("GameActionManager", root->GetTransform())->AddComponent<GameActionManager>();

    GameObject* boardObject = GameObject::Create("GameManager", root->GetTransform());
    // Stays off while the settings below are made, the line and finish-line children included, and
    // is switched on just before returning.
    boardObject->SetActive(false);
    GameManager* manager = boardObject->AddComponent<GameManager>();
    board.gameManager = manager;
    GameObject* start = GameObject::Create("StartPosition", boardObject->GetTransform());
    start->GetTransform()->SetPosition(layout.centre);
    manager->_TransformStartPosition = start->GetTransform();
    manager->_TrashPositionY = layout.trashY;
    manager->_MaxRow = layout.maxRow;
    manager->_MaxColumn = layout.maxColumn;
    manager->_WidthOffset = layout.cellWidth;
    manager->_HeightOffset = layout.cellHeight;
    manager->_DistanceOffset = layout.cellGap;
    manager->_ItemNodeGroupData = &data.ItemNodes;
    manager->_LevelData = &data.Levels;
    manager->_EquipmentImage = &data.EquipmentImages;
    manager->_BaseMovingItemImage = &data.MovingItemImage;
    // Holds a function, not a transform: each call makes a new cell under the given parent, using
    // the same display images as the parked cars.
    manager->_TransformNode = [&data](Transform* parent) {
        auto* cell = GameObject::Create("Node", parent)->AddComponent<NodeGridComponent>();
        cell->_ItemNodeImage = &data.DisplayItemImage;
        return cell->GetGameObject();
    };

    GameObject* line = GameObject::Create("Line", boardObject->GetTransform());
    line->GetTransform()->SetPosition(layout.line);
    // A turn about z alone: -90 takes the up axis (0, 1, 0) to (1, 0, 0).
    line->GetTransform()->SetLocalEulerAngles({0, 0, layout.lineTurnDegrees});
    manager->_TransformLine = line->GetTransform();
    manager->_WidthLine = layout.lineWidth;
    manager->_HeightLine = layout.lineHeight;
    manager->_OffsetHeightSpriteBaseActive = layout.markerHeight;
    manager->_OffsetDistanceEachBase = layout.markerGap;
    manager->_SpriteBaseActive = "track_place_used";
    manager->_SpriteBaseDeActive = "track_place_free";
    // A child of the line, so the line's position and turn carry the counter along.
    manager->_TextBaseActive =
        GameObject::Create("TextBaseActive", line->GetTransform())->AddComponent<BoardLabel>();
    manager->_TextBaseActive->align = layout.counterAlign;
    manager->_TextBaseActive->pixelSize = layout.counterPixelSize;

    GameObject* endLine = GameObject::Create("EndLine", boardObject->GetTransform());
    endLine->GetTransform()->SetPosition(layout.endLine);
    manager->_TransformEndLine = endLine->GetTransform();
    manager->_EndLineRenderer = endLine->AddComponent<BoardPicture>();
    manager->_EndLineRenderer->sprite = "finish_line";
    manager->_FxExploseGold = GameObject::Create("FxExploseGold", endLine->GetTransform());
    // The burst gets its look while switched off and stays off until something activates it. Its
    // hook runs once, during Build, so unlike decorateEffect it needs no copy.
    manager->_FxExploseGold->SetActive(false);
    if (layout.decorateGoldBurst) layout.decorateGoldBurst(manager->_FxExploseGold);
    boardObject->SetActive(true);
    return board;
}

}  // namespace mm

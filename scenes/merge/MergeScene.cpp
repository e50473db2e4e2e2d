#include "scenes/merge/MergeScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/diamonds/DiamondPopup.h"
#include "scenes/features/equipment/EquipmentIcons.h"
#include "scenes/features/hud/HudScene.h"
#include "scenes/features/missions/MissionPopup.h"
#include "scenes/features/offline/OfflinePopup.h"
#include "scenes/features/popups/PopupScenes.h"
#include "scenes/features/rating/AttributionScene.h"
#include "scenes/features/rating/RatingScenes.h"
#include "scenes/features/settings/SettingsPopup.h"
#include "scenes/features/shop/ShopPopup.h"
#include "scenes/features/speedup/SpeedUpPopup.h"
#include "scenes/features/tutorial/TutorialScene.h"
#include "scenes/features/wheel/WheelPopup.h"
#include "src/ads/AdManagerExtension.h"
#include "src/ads/AdPolicy.h"
#include "src/ads/UIAdCard.h"
#include "src/board/BoardBuilder.h"
#include "src/board/BoardHooks.h"
#include "src/board/BoardPicture.h"
#include "src/board/FxMoving.h"
#include "src/board/GameManager.h"
#include "src/boardview/BoardArtRenderer.h"
#include "src/boardview/BoardCameraFit.h"
#include "src/boardview/EffectLooks.h"
#include "src/features/hud/HudFeature.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/message/MessageManager.h"
#include "src/features/missions/MissionManager.h"
#include "src/features/shop/ShopManager.h"
#include "src/features/shop/UIShopManager.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/parking/GameController.h"
#include "src/pool/PoolManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/TimeManager.h"
#include "src/sound/SoundManager.h"
#include "src/sound/SoundRegister.h"
#include "src/startup/ApplicationManager.h"

#include <fmt/format.h>

namespace mm {
namespace {

// Between the HUD (10) and its coin panel (500), which stays above open popups.
constexpr int kPopupSortOrder = 100;
// Where the bonus car parks while it is on offer: left of the board, above the track.
constexpr glm::vec3 kBonusCarPosition{-3.0f, -1.4f, 0};

// Managers sit on one object each, named after them, as a designer would lay them out.
template <class T>
T* AddManager(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

std::string SoundsFolder() {
    return Application::AssetsPath() + "/sounds";
}

void BuildManagers() {
    Transform* managers = GameObject::Create("Managers")->GetTransform();
    AddManager<ActionEventDispatcher>("Action Event Dispatcher", managers);
    AddManager<TimeManager>("Time Manager", managers);
    AddManager<ApplicationLanguage>("Application Language", managers);
    AddManager<ApplicationManager>("Application Manager", managers);
    AddManager<PoolManager>("Pool Manager", managers);
    AddManager<SoundManager>("Sound Manager", managers);
    AddManager<MessageManager>("Message Manager", managers);

    GameObject* sounds = GameObject::Create("Sound Register", managers);
    sounds->SetActive(false);
    sounds->AddComponent<SoundRegister>()->LoadItems(SoundsFolder());
    sounds->SetActive(true);
}

// An orthographic camera straight onto the board's plane, so a finger maps to the board exactly;
// the art itself is tilted to look three-dimensional.
BoardCameraFit* BuildMergeCameraAndLight() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8.1f;
    camera->backgroundColor = Color::Hex(0x8C96A8);
    cameraObject->GetTransform()->SetPosition({0, 0.8f, -20});
    BoardCameraFit* fit = cameraObject->AddComponent<BoardCameraFit>();
    // From the top of the trash to the track's bottom kerb.
    fit->spanTop = 6.0f;
    fit->spanBottom = -4.9f;

    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->GetTransform()->SetEulerAngles({40, 30, 0});
    return fit;
}

// The board asks the ad facade for its rewarded offers and interstitials.
void ConnectBoardToAds() {
    BoardHooks& hooks = BoardHooks::Shared();
    hooks.IsRewardVideoAvailable = [] {
        return AdManagerExtension::IsRewardVideoAvailable(GameManager::Instance());
    };
    hooks.ExecuteRewardAds = [](std::function<void()> onRewarded) {
        AdManagerExtension::ExecuteRewardAds(GameManager::Instance(), std::move(onRewarded));
    };
    hooks.RefreshRewardVideo = [] { AdManagerExtension::RefreshRewardVideo(GameManager::Instance()); };
    hooks.ShowIntertitalsVideo = [] { AdPolicy::ShowInterstitial(); };
    hooks.ShowBanner = [] { AdManagerExtension::ExecuteBanner(GameManager::Instance()); };
}

void BuildPopups(UIGameManager* hud, Transform* boardRoot) {
    Canvas* canvas = MakeCanvas("Popups", kPopupSortOrder);
    Transform* root = canvas->GetGameObject()->GetTransform();
    BuildShopPopup(root);
    BuildSpeedUpPopup(root);
    BuildSpeedUpDisplay(root);
    if (GameObject* speedUp = World::Find("SpeedUp")) BuildSpeedUpHub(speedUp->GetTransform());
    BuildOfflinePopup(root);
    BuildWheelLuckyPopup(root);
    LinkWheelLuckyPopup(hud->Links());
    BuildDiamondShopPopup(root);
    BuildCocaExchangePopup(root);
    LinkDiamondPopups(hud->Links());
    BuildBonusPopup(root, BuildBonusCar(boardRoot, kBonusCarPosition));
    BuildUnlockPopup(root);
    BuildMergeRewardPopup(root);
    BuildSuperMergePopup(root);
    BuildMissionPopup(root);
    if (MissionManager* missions = MissionManager::Instance())
        missions->AddSpeedUp = [](int seconds) {
            if (SpeedUpManager* speedUp = SpeedUpManager::Instance()) speedUp->AddSpeedUP(seconds);
        };
    BuildRatingPopups(root);
    BuildMessagePopup(root);  // last: the message box draws over every popup
    hud->Links().OpenParkingCarMode = [](int mode) {
        if (GameManager* board = GameManager::Instance()) board->OpenParkingCarMode(mode);
    };
    hud->Links().CurrentParkingLevelId = [] { return GameController::CurrentLevelId(); };
    BuildSettingsPopup(root);
    BuildLanguagePopup(root);
    LinkSettingsPopup(hud->Links());
    hud->Links().OpenFeature[static_cast<size_t>(HudFeature::Shop)] = [] {
        if (ShopManager* shop = ShopManager::Instance()) shop->EnableShop();
    };
    // The upgrades are sold on the shop's second tab.
    hud->Links().OpenFeature[static_cast<size_t>(HudFeature::Equipment)] = [] {
        ShopManager* shop = ShopManager::Instance();
        if (!shop) return;
        shop->EnableShop();
        if (UIShopManager* view = shop->View()) view->EnableTabOther();
    };
}

// The board between the HUD's top bar and its bottom buttons, the track loop under it.
BoardLayout BoardScreenLayout() {
    BoardLayout layout;
    layout.centre = {0, 1.6f, 0};
    // The trash stands in the gap between the Settings and Lucky Wheel buttons, with its label.
    layout.trashY = 5.5f;
    layout.line = {0, -3.4f, 0};
    // The drop zone runs along the infield, its track places a row of small marks on it, so
    // neither covers the road.
    layout.lineWidth = 4.0f;
    layout.lineTurnDegrees = -90;
    layout.counterAlign = TextAlign::Left;
    layout.counterPixelSize = 32;
    layout.markerHeight = 0.15f;
    layout.markerGap = 0.03f;
    layout.endLine = {2.6f, -3.4f, 0};
    // Each corner with a point just before and after it: the cars' curved path through them keeps
    // to the road, where a curve through the four corners alone swings out over the kerbs.
    layout.waypoints = {{-2.6f, -2.6f, 0}, {-2.2f, -2.6f, 0}, {2.2f, -2.6f, 0},  {2.6f, -2.6f, 0},
                        {2.6f, -3.0f, 0},  {2.6f, -3.8f, 0},  {2.6f, -4.2f, 0},  {2.2f, -4.2f, 0},
                        {-2.2f, -4.2f, 0}, {-2.6f, -4.2f, 0}, {-2.6f, -3.8f, 0}, {-2.6f, -3.0f, 0}};
    layout.decorateEffect = DecorateBoardEffect;
    layout.decorateGoldBurst = DecorateGoldBurst;
    return layout;
}

// Little cars pottering along the service road between the board and the track.
void BuildDecorations(Transform* parent) {
    GameObject* road = GameObject::Create("Service Road", parent);
    road->GetTransform()->SetPosition({0, -1.85f, 0});
    Transform* start = GameObject::Create("Road Start", road->GetTransform())->GetTransform();
    start->SetLocalPosition({-3.3f, 0, 0});
    Transform* end = GameObject::Create("Road End", road->GetTransform())->GetTransform();
    end->SetLocalPosition({3.3f, 0, 0});
    for (int level : {2, 6}) {
        GameObject* car = GameObject::Create("Decoration Car", road->GetTransform());
        car->SetActive(false);
        auto* moving = car->AddComponent<FxMoving>();
        moving->_PositionStart = start;
        moving->_PositionEnd = end;
        car->GetTransform()->SetLocalScale(glm::vec3(0.45f));
        CreateBoardPicture("Renderer", car->GetTransform())->sprite = fmt::format("car_board_{:02}", level);
        car->SetActive(true);
    }
}

}  // namespace

void PreloadMergeScene() {
    SoundRegister::Prefetch(SoundsFolder());
}

void BuildMergeScene() {
    UIAdCard::SetPlayedPart(GamePart::Merge);
    BoardHooks::Reset();
    BuildManagers();
    BuildFireEventManager();
    BoardCameraFit* fit = BuildMergeCameraAndLight();
    ConnectBoardToAds();
    Board board = BoardBuilder::Build(BoardScreenLayout());
    GameObject::Create("Board Art")->AddComponent<BoardArtRenderer>();
    BuildDecorations(board.gameManager->GetGameObject()->GetTransform()->GetParent());
    UIGameManager* hud = BuildHud();
    Transform* hudCanvas = hud->GetTransform()->Find("HUD Canvas");
    fit->hud = hudCanvas->GetGameObject()->GetComponent<Canvas>();
    fit->hudSideColumns = kHudSideColumnWidth;
    BuildEquipment(hudCanvas);
    BuildPopups(hud, board.gameManager->GetGameObject()->GetTransform()->GetParent());
    BuildTutorial();
}

}  // namespace mm

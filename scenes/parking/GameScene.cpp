/*
 * Builds the parking scene in one pass: levels, audio, store controller, camera and light first,
 * then the HUD, tutorial overlay, store and fade, and last the object that runs the play. Each
 * builder creates its objects, fills the fields of their controllers and leaves the running to
 * those components. UIController's static fields hold the HUD and the fade, and one level database
 * serves both the tutorial and the game controller. The field itself is not built here: its
 * builder is only registered with the skin product.
 */
#include "scenes/parking/GameScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/parking/ParkingEnvironment.h"
#include "scenes/parking/ParkingSettings.h"
#include "src/ads/UIAdCard.h"
#include "src/parking/CameraController.h"
#include "src/parking/CoinsRain.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/GameController.h"
#include "src/parking/GameUIController.h"
#include "src/parking/LevelController.h"
#include "src/parking/ObjectPool.h"
#include "src/parking/TutorialController.h"
#include "src/parking/UIController.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/EnvironmentSkinProduct.h"
#include "src/parkingdata/LevelDatabase.h"
#include "src/parkingdata/StoreController.h"
#include "src/parkingdata/StoreUIController.h"

#include <optional>

namespace mm {
// File-local helpers, named so that a unity build keeps them apart from other scenes' helpers.
namespace game_scene {

// The HUD under the store (50) and the fade (100).
constexpr int kHudSortOrder = 10;
// Over the HUD, so the pointer and the tip are drawn above the buttons, yet under settings, store
// and fade. A new canvas needs an order that fits into 10, 20, 30, 50, 100.
constexpr int kTutorialSortOrder = 20;
constexpr int kSettingsSortOrder = 30;
constexpr int kStoreSortOrder = 50;
constexpr int kFadeSortOrder = 100;
constexpr float kCameraPitch = 58;
constexpr float kCameraFieldOfView = 50;

// Gives null when loading fails, after logging the reason left in `error`. BuildTutorial checks
// for null; BuildGameScene passes the pointer on as it is.
std::shared_ptr<const Orvane::LevelDatabase> LoadLevels() {
    std::string error;
    std::shared_ptr<const Orvane::LevelDatabase> database =
        Orvane::LevelDatabase::LoadFile(Orvane::LevelDatabase::DefaultPath(), error);
    if (!database) Log::Error("[Game Scene] {}", error);
    return database;
}

// Sets the lens and the downward tilt but no position. The camera has to exist before a skin is
// built, because the environment builder puts its background colour on Camera::Main() and skips
// that step when there is none.
void BuildCameraAndLight() {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    Camera* camera = object->AddComponent<Camera>();
    camera->fieldOfView = kCameraFieldOfView;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 400;
    camera->shadows.isEnabled = true;
    object->GetTransform()->SetEulerAngles({kCameraPitch, 0, 0});
    object->AddComponent<CameraController>();

    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    // From the right of the lot: the cars' shadows fall beside them, where the camera sees them.
    sun->GetTransform()->SetEulerAngles({45, -65, 0});
}

// MakeButton is given no pivot, so it is set afterwards. The right-hand buttons pass x = 1 and the
// left one x = 0, so the position counts from the button's outer edge.
Button* MakeRoundButton(Transform* parent, const std::string& name, const std::string& label,
                        glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, const Color& color) {
    Button* button = MakeButton(parent, name, label, anchor, position, {150, 110}, color);
    button->GetComponent<RectTransform>()->SetPivot(pivot);
    return button;
}

// The widgets hang from the safe-area rect, not from the canvas, so a notch doesn't cover them.
// `ui` is published in UIController::gameUI only once its widgets are filled in.
void BuildParkingHud() {
    Canvas* canvas = MakeCanvas("Parking HUD", kHudSortOrder);
    GameUIController* ui = canvas->GetGameObject()->AddComponent<GameUIController>();
    RectTransform* safe = MakeStretched(canvas->GetTransform(), "Safe Area");
    safe->SetSafeArea(true);
    Transform* t = safe->GetTransform();
    ui->safeAreaPanel = safe;

    // Under the top row of the back button and the coins, so long numbers never meet them.
    ui->levelText = MakeLabel(t, "Level", "LEVEL 1", 60, Color::White(), {0.5f, 1}, {0, -175}, {460, 90});
    ui->levelText->SetFont(Theme::kFontBold);
    ui->levelText->SetOutline(4, Theme::kInk.WithAlpha(0.7f));

    // Opaque, so the scenery behind it (signs, windows) never shows through under the amount.
    Image* coins = MakePanel(t, "Parking Coins", {1, 1}, {-130, -80}, {220, 76}, Theme::kInk, 38);
    coins->SetBorder(Color::White().WithAlpha(0.35f), 3);
    Image* coin = MakePanel(coins->GetTransform(), "Coin", {0, 0.5f}, {40, 0}, {56, 56}, Theme::kCoin);
    coin->SetShape(ImageShape::Circle);
    coin->SetBorder(Theme::kCoinEdge, 5);
    ui->coinsAmountText =
        MakeLabel(coins->GetTransform(), "Amount", "0", 38, Color::White(), {0.5f, 0.5f}, {30, 0}, {140, 60});
    ui->coinsAmountText->SetFont(Theme::kFontBold);

    ui->backButton = WithTextKey(MakeButton(t, "Back", "BACK", {0, 1}, {100, -80}, {160, 84}, Theme::kSky),
                                 "Text_label_parking_back");
    ui->shopButton = WithTextKey(
        MakeButton(t, "Skins", "SKINS", {0.5f, 0}, {0, 110}, {260, Theme::kButtonHeight}, Theme::kSun),
        "Text_label_parking_skins");
    // Retry and skip start at their hidden positions, hint at its shown one.
    ui->replayButton = WithTextKey(MakeRoundButton(t, "Replay", "RETRY", {1, 0}, {1, 0.5f},
                                                   GameUIController::kReplayHidden, Theme::kSky),
                                   "Text_label_parking_retry");
    ui->skipButton = WithTextKey(
        MakeRoundButton(t, "Skip", "SKIP", {0, 0}, {0, 0.5f}, GameUIController::kSkipHidden, Theme::kCoca),
        "Text_label_parking_skip");
    ui->hintButton = WithTextKey(
        MakeRoundButton(t, "Hint", "HINT", {1, 0}, {1, 0.5f}, GameUIController::kHintShown, Theme::kGrass),
        "Text_label_parking_hint");
    // Under the level label, over the field's top edge: short news from the hint.
    ui->hintMessage = MakeLabel(t, "Hint Message", "", 36, Color::White(), {0.5f, 1}, {0, -255}, {660, 60});
    ui->hintMessage->SetFont(Theme::kFontBold);
    ui->hintMessage->SetOutline(4, Theme::kInk.WithAlpha(0.7f));
    UIController::gameUI = ui;
    BuildParkingSettings(t, kSettingsSortOrder);
}

// Without a database the overlay is still built, just with no walkthroughs added. The controller
// sits on the canvas's parent, so switching the canvas off doesn't switch the controller off too.
void BuildTutorial(const Orvane::LevelDatabase* database) {
    GameObject* object = GameObject::Create("Tutorial");
    TutorialController* tutorial = object->AddComponent<TutorialController>();
    Canvas* canvas = MakeCanvas("Tutorial Canvas", kTutorialSortOrder, object->GetTransform());
    // Anchored at the lower left, so its anchored position is a canvas point.
    Image* pointer = MakePanel(canvas->GetTransform(), "Pointer", {0, 0}, {0, 0}, {90, 90}, Color::White());
    pointer->SetShape(ImageShape::Circle);
    pointer->SetBorder(Theme::kInk.WithAlpha(0.6f), 8);
    // The pointer lies over the HUD and would otherwise take presses meant for what is under it.
    pointer->SetRaycastTarget(false);
    pointer->SetAlpha(0);
    Image* tip = MakePanel(pointer->GetTransform(), "Tip", {0.5f, 0.5f}, {0, 0}, {36, 36}, Theme::kSky);
    tip->SetShape(ImageShape::Circle);
    tip->SetRaycastTarget(false);
    // Where skip and retry would be: a walkthrough hides them.
    RectTransform* safe = MakeStretched(canvas->GetTransform(), "Safe Area");
    safe->SetSafeArea(true);
    Text* line = MakeLabel(safe->GetTransform(), "Tip Text", "", 40, Color::White(), {0.5f, 0},
                           {0, GameUIController::kSkipShown.y}, {680, 100});
    line->SetFont(Theme::kFontBold);
    line->SetOutline(4, Theme::kInk.WithAlpha(0.7f));
    line->SetOverflow(TextOverflow::ShrinkToFit);
    line->GetGameObject()->SetActive(false);
    tutorial->tutorialCanvas = canvas;
    tutorial->pointerImage = pointer;
    tutorial->tipText = line;
    canvas->GetGameObject()->SetActive(false);
    if (!database) return;
    // The first level walks the player through its shortest solution, the first gate through
    // the swipes up to the one that waits for it.
    if (const Orvane::Level* first = database->GetLevel(0)) {
        // A solution without steps would make an empty walkthrough, so it is left out. The first
        // level's entry comes before the gate's.
        TutorialInfo info = TutorialDatabase::FromSolution(*first);
        if (info.StepsCount() > 0) tutorial->database.tutorials.push_back(std::move(info));
    }
    if (std::optional<TutorialInfo> gate = TutorialDatabase::ForFirstGate(*database))
        tutorial->database.tutorials.push_back(std::move(*gate));
}

// The panel covers the whole screen on the highest canvas, so as a raycast target it would swallow
// presses even when clear. Both static fields are set before FadeInScene starts the fade.
void BuildBlackFade() {
    Canvas* canvas = MakeCanvas("Black Fade", kFadeSortOrder);
    Image* panel = MakeStretched(canvas->GetTransform(), "Black")->GetGameObject()->AddComponent<Image>();
    panel->SetColor(Color::Black());
    panel->SetRaycastTarget(false);
    UIController::blackFadeCanvas = canvas;
    UIController::blackFadePanel = panel;
    UIController::FadeInScene();
}

}  // namespace game_scene

// The skin builder is registered before the store controller is created, so a skin asked for from
// then on finds it. The play controllers come last, when camera, pool, HUD, tutorial and fade are
// in place.
void BuildGameScene() {
    using namespace game_scene;
    UIAdCard::SetPlayedPart(GamePart::Parking);
    EnvironmentSkinProduct::SetSkinPrefabBuilder(BuildParkingEnvironment);
    std::shared_ptr<const Orvane::LevelDatabase> database = LoadLevels();

    GameObject* audio = GameObject::Create("Game Audio Controller");
    audio->AddComponent<GameAudioController>()->LoadClips(Application::AssetsPath() + "/sounds");
    GameObject::Create("Store Controller")->AddComponent<Orvane::StoreController>();
    BuildCameraAndLight();
    ObjectPool::Create(CoinsRain::kPoolName, CoinsRain::MakeCoin, 10);

    BuildParkingHud();
    BuildTutorial(database.get());
    Orvane::BuildSkinStore(nullptr, kStoreSortOrder);
    BuildBlackFade();

    GameObject* game = GameObject::Create("Game Controller");
    // These two go on before GameController, which shares their object. The database is handed
    // over as a shared pointer, so it can outlive this function's own copy.
    game->AddComponent<LevelController>();
    game->AddComponent<UITouchHandler>();
    game->AddComponent<GameController>(database);
}

}  // namespace mm

/*
 * Builds the HUD of a path level in code and wires it to two components on one object: IngameUi
 * gets the texts, panels and button handlers, and uimanager gets the level canvas and the start
 * menu. BuildPathLevelHud creates IngameUi first, because the bar and panel builders store
 * pointers in it and bind buttons to its methods. It returns the rectangles that the lot must stay
 * clear of.
 */
#include "scenes/pathlevels/PathLevelHud.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/hud/HudIcons.h"
#include "scenes/features/popups/PopupKit.h"
#include "src/ads/EnableMREC.h"
#include "src/art/BoardEffects.h"
#include "src/pathlevels/IngameUi.h"
#include "src/pathlevels/UiManager.h"

namespace mm {

namespace {

constexpr int kLevelHudSortOrder = 10;
constexpr glm::vec2 kAtTop{0.5f, 1}, kAtBottom{0.5f, 0}, kAtCentre{0.5f, 0.5f};
// Moves the 600 high panel from -300..300 to -110..490 about the middle of its parent.
constexpr float kCompletePanelLift = 190;

Text* LevelHudText(Transform* parent, const char* name, const std::string& text, int size, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 box, const Color& color = Color::White()) {
    Text* label = MakeLabel(parent, name, text, size, color, anchor, position, box);
    // ShrinkToFit makes the box a hard limit: a long translation gets smaller instead of spilling
    // over its neighbours.
    label->SetFont(Theme::kFontBold);
    label->SetOverflow(TextOverflow::ShrinkToFit);
    // Only pure white text gets the dark outline, including text that leaves the colour at its
    // default; coloured labels go without.
    if (color == Color::White()) label->SetOutline(2, Theme::kInk.WithAlpha(0.6f));
    return label;
}

void BindLevelButton(Button* button, IngameUi* ui, void (IngameUi::*method)()) {
    // Adds to the button's handlers and does not replace them, so binding the same button twice
    // runs the method twice.
    button->OnClick.Add(Event<>::Handler::From(ui, method));
}

// Confetti over the lot when the level is won.
ParticleSystem* MakeWinBurst(const char* name, const glm::vec3& position) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    auto* burst = object->AddComponent<ParticleSystem>();
    BoardEffects::Firework(*burst, 2.5f);
    // Set after the Firework preset so that the preset cannot override it; the burst has to wait
    // for the win.
    burst->playOnAwake = false;
    return burst;
}

RectTransform* BuildTopBar(Transform* root, IngameUi* ui) {
    Image* bar = MakePanel(root, "Top Bar", kAtTop, {0, -60}, {0, 120}, Theme::kNight.WithAlpha(0.55f));
    // Stretched from the left to the right edge of the safe area, where a width of 0 means no more
    // and no less than the parent's. With a height of 120 and its centre at -60, the bar touches
    // the top edge.
    bar->GetRectTransform()->SetAnchors({0, 1}, {1, 1});
    bar->SetRaycastTarget(false);
    // The level's title takes the middle of the bar between the rate button and the coin pill,
    // however narrow the screen: a long title shrinks rather than run under either.
    constexpr float kSideReserve = 222;
    ui->LevelText = LevelHudText(root, "Level", "", Theme::kTitleSize, kAtTop, {0, -60}, {0, 64});
    ui->LevelText->GetRectTransform()->SetAnchors({0, 1}, {1, 1});
    // With stretched anchors the size is relative to the parent: on a 720 wide safe area the title
    // gets 720 - 444 = 276. The reserve of 222 just clears the coin pill, whose inner edge is 120
    // + 100 = 220 from the right; widening the pill or the rate button means raising it.
    ui->LevelText->GetRectTransform()->SetSizeDelta({-2 * kSideReserve, 64});
    Image* pill = MakePanel(root, "Coins", {1, 1}, {-120, -60}, {200, 72}, Theme::kNight.WithAlpha(0.6f), 36);
    pill->SetRaycastTarget(false);
    ui->coinspos = MakeHudIcon(pill->GetTransform(), HudIcon::Coin, {-64, 0}, 64);
    Button* rate =
        WithTextKey(MakeButton(root, "Rate", "Rate now", {0, 1}, {110, -60}, {190, 72}, Theme::kSun),
                    "Text_label_rate_game");
    BindLevelButton(rate, ui, &IngameUi::PrivacyPolicyy);
    // ui->PrivacyPolicy is this rate button, and its tap runs PrivacyPolicyy, so code that shows
    // or hides that field acts on the button built here.
    ui->PrivacyPolicy = rate->GetGameObject();
    ui->coinscount = LevelHudText(pill->GetTransform(), "Count", "0", 34, kAtCentre, {24, 0}, {110, 52});
    return bar->GetRectTransform();
}

// The hint sits just above the buttons: the lot is fitted above both, so every row they take is
// a row less for it.
std::vector<RectTransform*> BuildBottomBar(Transform* root, IngameUi* ui) {
    // Occupies 142 to 186 above the bottom of the safe area. It is part of the returned list, so
    // moving it up also takes room from the lot.
    Text* hint =
        WithTextKey(LevelHudText(root, "Hint", "", Theme::kSmallSize, kAtBottom, {0, 164}, {640, 44}),
                    "Text_description_path_hint");
    // Lets a touch on the hint pass through to what lies beneath it.
    hint->SetRaycastTarget(false);
    // The two buttons are 250 wide at -150 and 150, which leaves 50 between them.
    Button* retry = WithTextKey(
        MakeButton(root, "Retry", "Retry", kAtBottom, {-150, 90}, {250, Theme::kButtonHeight}, Theme::kSky),
        "Text_label_retry");
    BindLevelButton(retry, ui, &IngameUi::onRetryButtonPress);
    Button* garage = WithTextKey(
        MakeButton(root, "Menu", "Garage", kAtBottom, {150, 90}, {250, Theme::kButtonHeight}, Theme::kCoca),
        "Text_label_garage");
    BindLevelButton(garage, ui, &IngameUi::menuBackMainScreen);
    return {hint->GetRectTransform(), retry->GetComponent<RectTransform>(),
            garage->GetComponent<RectTransform>()};
}

void BuildCompletePanel(Transform* root, IngameUi* ui) {
    // Built after both bars under the same root, so the panel and its shade are drawn over them.
    PopupFrame frame = PopupKit::MakeFrame(root, "Level Complete", {560, 600}, Theme::kGrass);
    // Up from the middle, clear of the medium rectangle at the bottom of the screen.
    frame.panel->GetComponent<RectTransform>()->SetAnchoredPosition({0, kCompletePanelLift});
    frame.title->SetTextKey("Text_title_level_complete");
    Transform* panel = frame.panel->GetTransform();
    WithTextKey(
        LevelHudText(panel, "Caption", "", Theme::kBodySize, kAtCentre, {0, 130}, {480, 48}, Theme::kInk),
        "Text_description_every_car_parked");
    // Both level numbers start empty; IngameUi keeps the pointers so that they can be filled in
    // for the level just won.
    ui->CurLevelText =
        LevelHudText(panel, "Current Level", "", 72, kAtCentre, {-120, 20}, {160, 100}, Theme::kInk);
    LevelHudText(panel, "Arrow", ">", 60, kAtCentre, {0, 20}, {80, 100}, Theme::kSky);
    ui->NextLevelText =
        LevelHudText(panel, "Next Level", "", 72, kAtCentre, {120, 20}, {160, 100}, Theme::kGrass);
    BindLevelButton(WithTextKey(MakeButton(panel, "Next", "Next level", kAtCentre, {0, -110},
                                           {400, Theme::kButtonHeight}, Theme::kGrass),
                                "Text_label_next_level"),
                    ui, &IngameUi::onNextButtonPress);
    BindLevelButton(
        WithTextKey(MakeButton(panel, "Home", "Garage", kAtCentre, {0, -220}, {400, 80}, Theme::kSky),
                    "Text_label_garage"),
        ui, &IngameUi::menuBackMainScreen);
    // The medium rectangle shows below the panel while the level-complete screen is up.
    frame.root->SetActive(false);
    // Goes on after the panel is switched off, so that building the HUD does not count as showing
    // the panel. Keep this order.
    frame.root->AddComponent<EnableMREC>();
    ui->Levelcompletepanel = frame.root;
}

// The title card of the first level ever opened: a tap anywhere starts.
GameObject* BuildStartMenu(uimanager* flow) {
    // One step above the level HUD, so the card covers it. Its parent is the flow's object and not
    // the level canvas, so switching that canvas off does not take the menu with it.
    Canvas* canvas = MakeCanvas("Start Menu", kLevelHudSortOrder + 1, flow->GetTransform());
    Image* shade = MakeShade(canvas->GetTransform(), "Tap To Start");
    auto* tap = shade->GetGameObject()->AddComponent<Button>();
    // The full-screen shade is the button's own graphic, which is what makes the whole screen
    // tappable.
    tap->SetTargetGraphic(shade);
    tap->OnClick.Add(Event<>::Handler::From(flow, &uimanager::TapToPlay));
    Transform* root = shade->GetTransform();
    WithTextKey(LevelHudText(root, "Title", "", 64, kAtCentre, {0, 220}, {640, 100}),
                "Text_title_park_the_cars");
    WithTextKey(LevelHudText(root, "Goal", "", Theme::kBodySize, kAtCentre, {0, 110}, {600, 90}),
                "Text_description_path_goal");
    WithTextKey(LevelHudText(root, "Rule", "", Theme::kBodySize, kAtCentre, {0, 20}, {600, 90}),
                "Text_description_path_rule");
    WithTextKey(
        LevelHudText(root, "Tap", "", Theme::kTitleSize, kAtCentre, {0, -200}, {500, 80}, Theme::kSun),
        "Text_label_tap_to_play");
    canvas->GetGameObject()->SetActive(false);  // the flow shows it on the first start only
    return canvas->GetGameObject();
}

}  // namespace

PathLevelHud BuildPathLevelHud() {
    GameObject* object = GameObject::Create("Ingame UI");
    IngameUi* ui = object->AddComponent<IngameUi>();
    PathLevelHud hud;
    hud.ui = ui;
    Canvas* canvas = MakeCanvas("Ingame Canvas", kLevelHudSortOrder, object->GetTransform());
    RectTransform* safe = MakeStretched(canvas->GetTransform(), "Safe Area");
    // The bars and the complete panel are anchored inside this rectangle, so notches and rounded
    // corners do not cut into them.
    safe->SetSafeArea(true);
    Transform* root = safe->GetTransform();
    hud.topBar = BuildTopBar(root, ui);
    hud.bottomBar = BuildBottomBar(root, ui);
    BuildCompletePanel(root, ui);
    auto* flow = object->AddComponent<uimanager>();
    flow->ingame = canvas->GetGameObject();
    // Needs the flow component to exist already: the menu is parented to its object and its tap
    // calls uimanager::TapToPlay.
    flow->menu = BuildStartMenu(flow);
    // The two bursts mirror each other at x -2.2 and 2.2. They are placed in the scene and not on
    // a canvas, so hiding the HUD's canvas does not hide them.
    ui->peff = MakeWinBurst("Win Burst Left", {-2.2f, 1.5f, 2});
    ui->peff2 = MakeWinBurst("Win Burst Right", {2.2f, 1.5f, 2});
    return hud;
}

}  // namespace mm

/*
 * Builds the whole HUD in code: a main canvas with the top bar, level panel, side columns and
 * bottom row, and a second canvas that holds only a copy of the coin counter. The UIGameManager is
 * added first because the buttons bind to its methods as they are made. The texts, fill images and
 * effect targets it needs are gathered in SceneRefs on the way and handed over in one call at the
 * end. Both canvases hang under the manager's own object, so the buttons and their target belong
 * to one hierarchy.
 */
#include "scenes/features/hud/HudScene.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Canvas.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/hud/HudIcons.h"
#include "src/features/hud/UIGameManager.h"

#include <string>

namespace mm {
namespace {

constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kTopRight{1, 1};
constexpr glm::vec2 kBottomLeft{0, 0};
constexpr glm::vec2 kBottom{0.5f, 0};
constexpr glm::vec2 kBottomRight{1, 0};
constexpr Color kPillColor = Color(0.12f, 0.16f, 0.27f, 0.82f);
constexpr Color kPurple = Color::Hex(0x8E6CE8);
constexpr Color kPink = Color::Hex(0xE85D9E);
constexpr Color kOrange = Color::Hex(0xFF8A3D);
constexpr Color kTeal = Color::Hex(0x3FB5A8);
constexpr Color kSlate = Color::Hex(0x4A5878);

Text* BoldLabel(Transform* parent, const char* name, const std::string& text, int size, const Color& color,
                glm::vec2 position, glm::vec2 box) {
    Text* label = MakeLabel(parent, name, text, size, color, kCentre, position, box);
    label->SetFont(Theme::kFontBold);
    label->SetOutline(2, Theme::kInk.WithAlpha(0.7f));
    label->SetOverflow(TextOverflow::ShrinkToFit);
    return label;
}

// The language's text for `key` (and its later changes), else `fallback` until texts are loaded.
void SetCaption(Text* label, const char* key, const char* fallback) {
    // A null key is allowed and takes the fallback. The lookup happens once, during this call, so
    // the key has to be known by then for the label to be tied to it.
    if (key && Localization::Shared().Has(key)) {
        label->SetTextKey(key);
    } else {
        label->SetText(fallback);
    }
}

// A currency counter: a dark pill with the icon at its left end and the amount beside it, in a
// box that reaches from the icon to the pill's other end (or its "+"), so the widest amounts
// fit.
struct Counter {
    RectTransform* pill = nullptr;
    RectTransform* icon = nullptr;
    Text* amount = nullptr;
};

Counter MakeCounter(Transform* parent, const char* name, HudIcon icon, glm::vec2 anchor, glm::vec2 position,
                    float width) {
    constexpr float kHeight = 64, kIconSize = 60, kIconCentre = 26, kGap = 4;
    // A corner radius of half the height makes the ends fully round.
    Image* pill = MakePanel(parent, name, anchor, position, {width, kHeight}, kPillColor, kHeight / 2);
    pill->SetBorder(Color(1, 1, 1, 0.25f), 3);
    pill->SetRaycastTarget(false);
    Transform* tf = pill->GetTransform();
    Counter counter;
    counter.pill = pill->GetRectTransform();
    counter.icon = MakeHudIcon(tf, icon, {-width / 2 + kIconCentre, 0}, kIconSize);
    // For a width of 220 the icon is centred at -84 and the amount box runs from -50 to 92, so it
    // is 142 wide and centred at 21.
    const float left = -width / 2 + kIconCentre + kIconSize / 2 + kGap, right = width / 2 - 18;
    counter.amount =
        BoldLabel(tf, "Amount", "0", 34, Color::White(), {(left + right) / 2, 0}, {right - left, 52});
    return counter;
}

// A currency counter that is also a button (a finger-sized press area around the pill) that buys more.
Counter MakeCounterButton(Transform* parent, const char* name, HudIcon icon, glm::vec2 anchor,
                          glm::vec2 position, float width, Button** button) {
    // This clear panel is what takes the press: the pill and the plus on top of it ignore
    // raycasts. It also carries the anchor and offset, and the pill simply sits at its centre.
    Image* area = MakePanel(parent, name, anchor, position, {width, Theme::kButtonHeight}, Color::Clear());
    *button = area->GetGameObject()->AddComponent<Button>();
    (*button)->SetTargetGraphic(area);
    Counter counter = MakeCounter(area->GetTransform(), "Pill", icon, kCentre, {0, 0}, width);
    // The "+" says a tap buys more.
    Image* plus =
        MakePanel(counter.pill->GetTransform(), "Plus", {1, 0.5f}, {-20, 0}, {34, 34}, Theme::kGrass, 17);
    plus->SetShape(ImageShape::Circle);
    plus->SetRaycastTarget(false);
    BoldLabel(plus->GetTransform(), "Sign", "+", 30, Color::White(), {0, 2}, {34, 34});
    // The amount ends before the "+".
    const Rect amount = counter.amount->GetRectTransform()->LocalRect();
    // Keeps the left edge MakeCounter chose and pulls in only the right one. With a width of 176
    // the box ran from -28 to 70; it now ends at 48, is 76 wide and centred at 10, clear of the
    // plus that starts at 51.
    const float left = counter.amount->GetRectTransform()->AnchoredPosition().x - amount.width / 2;
    const float right = width / 2 - 40;
    counter.amount->GetRectTransform()->SetSizeDelta({right - left, 52});
    counter.amount->GetRectTransform()->SetAnchoredPosition({(left + right) / 2, 0});
    return counter;
}

// A square feature button: its icon above a caption with room for two lines, so a long name
// wraps between its words before it shrinks.
Button* MakeFeatureButton(Transform* parent, const char* name, HudIcon icon, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size, const Color& color, Text** caption) {
    Button* button = MakeButton(parent, name, "", anchor, position, size, color);
    Transform* tf = button->GetTransform();
    // The shorter side sets the icon's size, so a wide button doesn't enlarge it: 112 by 112 gives
    // about 49, and 200 by 136 about 60.
    MakeHudIcon(tf, icon, {0, 18}, std::min(size.x, size.y) * 0.44f);
    *caption = BoldLabel(tf, "Caption", "", 22, Color::White(), {0, -size.y / 2 + 25}, {size.x - 6, 44});
    (*caption)->SetLineSpacing(0.85f);
    return button;
}

// A small round number badge on the top-right corner of a button.
Text* MakeBadge(Transform* button, glm::vec2 buttonSize, const Color& color) {
    // Set 10 in from the corner both ways, so on a 112-unit button the 48-unit disc hangs 14 over
    // the edges. `buttonSize` has to match the button's real size.
    Image* badge =
        MakePanel(button, "Badge", kCentre, {buttonSize.x / 2 - 10, buttonSize.y / 2 - 10}, {48, 48}, color);
    badge->SetShape(ImageShape::Circle);
    badge->SetBorder(Color::White(), 3);
    badge->SetRaycastTarget(false);
    return BoldLabel(badge->GetTransform(), "Number", "1", 24, Color::White(), {0, 1}, {40, 36});
}

template <class Method>
void Bind(Button* button, UIGameManager* hud, Method method) {
    button->OnClick.Add(Event<>::Handler::From(hud, method));
}

RectTransform* MakeSafeRoot(Canvas* canvas) {
    RectTransform* root = MakeStretched(canvas->GetTransform(), "Safe Area");
    root->SetSafeArea(true);
    return root;
}

}  // namespace

UIGameManager* BuildHud(Transform* parent) {
    GameObject* object = GameObject::Create("HUD", parent);
    UIGameManager* hud = object->AddComponent<UIGameManager>();
    UIGameManager::SceneRefs refs;

    Canvas* canvas = MakeCanvas("HUD Canvas", kHudSortOrder, object->GetTransform());
    Transform* root = MakeSafeRoot(canvas)->GetTransform();

    // Top bar: the three currencies. The canvas is 720 wide on the designed screen and down to
    // about 628 on tall phones, so the counters hold to the edges and the middle.
    constexpr float kCoinsWidth = 220;
    constexpr float kGemWidth = 176;
    // The bars reach past the safe area so that they also tint the strip behind a notch.
    constexpr float kBeyondSafeArea = 200;
    // The bar is 328 high and centred 36 above the safe area's top edge, so it spans from 128
    // below that edge to 200 above it.
    Image* bar = MakePanel(root, "Top Bar", {0.5f, 1}, {0, -128 + (128 + kBeyondSafeArea) / 2},
                           {0, 128 + kBeyondSafeArea}, Theme::kNight.WithAlpha(0.45f));
    // Stretches the bar between the left and right edges; with these anchors a width of 0 means
    // exactly the parent's width.
    bar->GetRectTransform()->SetAnchors({0, 1}, {1, 1});
    bar->SetRaycastTarget(false);
    const Counter coins =
        MakeCounter(root, "Coins", HudIcon::Coin, kTopLeft, {10 + kCoinsWidth / 2, -60}, kCoinsWidth);
    refs._TextCoins = coins.amount;
    refs._AnimationCoin = coins.icon;
    Button* diamondsButton = nullptr;
    // Shifted 22 right of the middle because the coin counter is wider than the other two. At 628
    // wide the counters cover 10 to 230, 248 to 424 and 442 to 618, so both gaps are 18.
    const Counter diamonds =
        MakeCounterButton(root, "Diamonds", HudIcon::Diamond, kTop, {22, -60}, kGemWidth, &diamondsButton);
    refs._TextDiamonds = diamonds.amount;
    refs._TransformHubDiamonds = diamonds.icon;
    Bind(diamondsButton, hud, &UIGameManager::OpenDiamondsShop);
    Button* cocaButton = nullptr;
    const Counter coca = MakeCounterButton(root, "Coca", HudIcon::Coca, kTopRight, {-10 - kGemWidth / 2, -60},
                                           kGemWidth, &cocaButton);
    refs._TextCoca = coca.amount;
    refs._TransformHubCoca = coca.icon;
    Bind(cocaButton, hud, &UIGameManager::OpenTradeCoca);

    // The level panel: badge with the level, experience bar with its numbers.
    RectTransform* level = MakeRect(root, "Level Panel", kTopLeft, kTopLeft, {168, -178}, {300, 100});
    refs._TransformHubLevel = level;
    Image* track = MakePanel(level->GetTransform(), "Exp Bar", kCentre, {40, 0}, {210, 38}, kPillColor, 19);
    track->SetBorder(Color(1, 1, 1, 0.3f), 3);
    track->SetRaycastTarget(false);
    // Five units smaller than the track on each side, so the track shows as a rim. It starts empty
    // and grows from the left.
    Image* fill = MakePanel(track->GetTransform(), "Fill", kCentre, {0, 0}, {200, 28}, Theme::kSun, 14);
    fill->SetFilled(true);
    fill->SetFillMethod(FillMethod::Horizontal, FillOrigin::Left);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    refs._LevelProcess = fill;
    refs._TextExp = BoldLabel(track->GetTransform(), "Exp", "0/0", 22, Color::White(), {0, 0}, {196, 30});
    // Made after the bar because it overlaps it: the badge reaches -54 and the bar starts at -65,
    // so the bar seems to come out from behind the badge.
    Image* badge = MakePanel(level->GetTransform(), "Level Badge", kCentre, {-100, 0}, {92, 92}, Theme::kSun);
    badge->SetShape(ImageShape::Circle);
    badge->SetBorder(Theme::kCoinEdge, 5);
    badge->SetRaycastTarget(false);
    Text* levelNumber = BoldLabel(badge->GetTransform(), "Level", "1", 40, Theme::kInk, {0, -4}, {72, 52});
    // BoldLabel outlines in ink, and this text is ink itself, so an outline would only thicken the
    // digits.
    levelNumber->SetOutline(0, Color::Clear());
    refs._TextLevel = levelNumber;
    Text* levelCaption =
        WithTextKey(BoldLabel(badge->GetTransform(), "Caption", "", 18, Theme::kInk, {0, 28}, {60, 22}),
                    "Text_label_level_short");
    levelCaption->SetOutline(0, Color::Clear());

    // Profit per second under the level.
    RectTransform* profit = MakeRect(root, "Profit", kTopLeft, kTopLeft, {168, -254}, {300, 44});
    MakeHudIcon(profit->GetTransform(), HudIcon::Coin, {-128, 0}, 36);
    Text* profitText =
        BoldLabel(profit->GetTransform(), "Profit Per Sec", "0/s", 28, Theme::kSun, {22, 0}, {250, 40});
    // Keeps the number next to the coin whatever its length.
    profitText->SetAlignment(TextAlign::Left);
    refs._TextProfitPerSec = profitText;

    // One variable serves all the feature buttons. Each MakeFeatureButton call overwrites it, so a
    // caption must be set or stored before the next button is made.
    Text* caption = nullptr;
    Button* settings = MakeFeatureButton(root, "Settings", HudIcon::Settings, kTopRight, {-64, -178},
                                         {104, 104}, kSlate, &caption);
    SetCaption(caption, "Text_label_settings", "Settings");
    Bind(settings, hud, &UIGameManager::OpenSettings);

    // Side columns: the two parking modes on the left, wheel, missions and upgrades on the right.
    constexpr glm::vec2 kSide{112, 112};
    // Puts the button's inner edge exactly kHudSideColumnWidth from the safe area's side; the
    // right column uses the same value negated. The rows are 132 apart, which leaves 20 between
    // 112-unit buttons.
    constexpr float kSideX = kHudSideColumnWidth - kSide.x / 2;  // the column's centre
    Button* parking = MakeFeatureButton(root, "Parking", HudIcon::Parking, kTopLeft, {kSideX, -372}, kSide,
                                        Theme::kSky, &caption);
    SetCaption(caption, "Text_label_parking", "Parking");
    refs._Text_ParkingLv = MakeBadge(parking->GetTransform(), kSide, Theme::kCoca);
    Bind(parking, hud, &UIGameManager::OpenParkingPuzzle);
    Button* challenge =
        MakeFeatureButton(root, "Challenge", HudIcon::Flag, kTopLeft, {kSideX, -504}, kSide, kPink, &caption);
    SetCaption(caption, "Text_label_Challenge", "Challenge");
    refs._TextParkingLVHub = MakeBadge(challenge->GetTransform(), kSide, kPurple);
    refs.ChallengeBtn = challenge->GetGameObject();
    Bind(challenge, hud, &UIGameManager::OpenChallenge);

    Button* wheel = MakeFeatureButton(root, "Wheel", HudIcon::Wheel, kTopRight, {-kSideX, -372}, kSide,
                                      kOrange, &caption);
    SetCaption(caption, "Text_label_wheel_lucky", "Lucky");
    Bind(wheel, hud, &UIGameManager::OpenWheelLucky);
    Button* mission = MakeFeatureButton(root, "Missions", HudIcon::Mission, kTopRight, {-kSideX, -504}, kSide,
                                        kTeal, &caption);
    SetCaption(caption, "Text_label_missions", "Missions");
    Bind(mission, hud, &UIGameManager::OpenMission);

    Button* equipment = MakeFeatureButton(root, "Equipment", HudIcon::Equipment, kTopRight, {-kSideX, -636},
                                          kSide, Theme::kSky, &caption);
    SetCaption(caption, "Text_label_other", "Upgrades");
    Bind(equipment, hud, &UIGameManager::OpenEquipment);

    // Bottom row: speed-up, the tap box in the thumb's reach, the shop.
    Image* bottom = MakePanel(root, "Bottom Bar", {0.5f, 0}, {0, 192 - (192 + kBeyondSafeArea) / 2},
                              {0, 192 + kBeyondSafeArea}, Theme::kNight.WithAlpha(0.35f));
    bottom->GetRectTransform()->SetAnchors({0, 0}, {1, 0});
    bottom->SetRaycastTarget(false);
    Button* speedUp = MakeFeatureButton(root, "SpeedUp", HudIcon::SpeedUp, kBottomLeft, {80, 100}, {128, 136},
                                        kPurple, &caption);
    SetCaption(caption, "Text_label_speed_up", "Speed up");
    // The manager gets this caption as well, so it can replace the text set above.
    refs._TextSpeedUp = caption;
    Bind(speedUp, hud, &UIGameManager::OpenSpeedUp);

    // Moved 36 left because the shop button is wider than the speed-up one. At 628 wide the three
    // cover 16 to 144, 190 to 366 and 412 to 612, with equal gaps of 46.
    Button* tapBox = MakeButton(root, "Tap Box", "", kBottom, {-36, 108}, {176, 176}, kPillColor);
    // Relies on MakeButton putting the Image on the button's own object.
    Image* face = tapBox->GetComponent<Image>();
    face->SetShape(ImageShape::Circle);
    face->SetBorder(Color::White().WithAlpha(0.5f), 4);
    // The faint full circle under the charge ring. Both have the same size and thickness, so the
    // charge covers it exactly as it fills.
    Image* groove =
        MakePanel(tapBox->GetTransform(), "Groove", kCentre, {0, 0}, {160, 160}, Color(1, 1, 1, 0.18f));
    groove->SetShape(ImageShape::Ring, 16);
    groove->SetRaycastTarget(false);
    Image* ring = MakePanel(tapBox->GetTransform(), "Charge", kCentre, {0, 0}, {160, 160}, Theme::kSun);
    ring->SetShape(ImageShape::Ring, 16);
    ring->SetFilled(true);
    ring->SetFillMethod(FillMethod::Radial360, FillOrigin::Top, true);
    ring->SetFillAmount(0);
    ring->SetRaycastTarget(false);
    refs._ImageProcessTimeGetReward = ring;
    // At 96 wide the gift fits inside the ring, whose opening is 160 minus twice 16, or 128.
    MakeHudIcon(tapBox->GetTransform(), HudIcon::Gift, {0, 4}, 96);
    Bind(tapBox, hud, &UIGameManager::GetReward);

    Button* shop = MakeFeatureButton(root, "Shop", HudIcon::Car, kBottomRight, {-116, 100}, {200, 136},
                                     Theme::kGrass, &caption);
    SetCaption(caption, "Text_label_shop", "Shop");
    caption->SetFontSize(28);
    Bind(shop, hud, &UIGameManager::OpenShop);

    // The coin panel: the same coin counter, raised above the popups while one is open.
    Canvas* top = MakeCanvas("HUD Coin Panel", kHudCoinPanelSortOrder, object->GetTransform());
    // Same anchor, offset and width as the top bar's counter, so it lies exactly over that one;
    // the two calls have to change together. It sits on its own canvas because the sort order is
    // set per canvas.
    const Counter coinPanel = MakeCounter(MakeSafeRoot(top)->GetTransform(), "Coin Panel", HudIcon::Coin,
                                          kTopLeft, {10 + kCoinsWidth / 2, -60}, kCoinsWidth);
    // Here the target is the whole pill, while the top bar's counters hand over their icons.
    refs._TransformHubCoin = coinPanel.pill;
    refs._TextCoinsHub = coinPanel.amount;

    // Has to follow the last assignment to `refs`, because this is the one time the manager is
    // given them.
    hud->SetSceneRefs(refs);
    return hud;
}

}  // namespace mm

/*
 * Builds the wheel popup from a PopupKit frame: one sector per entry of the game data's wheel
 * table, the spin stock, the spin button and the reward cover. The helpers create the widgets and
 * record them in one UIWheelLucky::Parts, which the view receives before the manager receives the
 * view. The same sector count goes to the drawing and to the manager, so both divide the circle
 * alike. The holder is switched on last, with the popup's root still closed. Button and HUD
 * handlers look up the manager at each press and do nothing without one.
 */
#include "scenes/features/wheel/WheelPopup.h"

#include "engine/core/GameObject.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/popups/PopupKit.h"
#include "src/data/GameData.h"
#include "src/features/bonus/UIRewardPicture.h"
#include "src/features/hud/HudLinks.h"
#include "src/features/shop/UICurrencyIcon.h"
#include "src/features/wheel/UIWheelLucky.h"
#include "src/features/wheel/WheelLuckyManager.h"

#include <cmath>

namespace mm {
namespace {

// Short enough, and low enough, for the card and its ribbon to stay under the coin counter the
// popup raises above itself, with a banner below.
constexpr glm::vec2 kWheelPanelSize{620, 960};
constexpr float kWheelPanelY = -40;
constexpr float kWheelY = 100;
constexpr float kWheelSize = 500;
// The 110 icon centred here reaches from 112 to 222 along the sector's middle, inside the sector's
// edge at (500 - 24) / 2 = 238.
constexpr float kIconRadius = 167;
// The 48-high caption covers about 69 to 117 from the centre, clear of the hub, whose radius is
// 38.
constexpr float kQuantityRadius = 93;
constexpr float kStockY = -225;
// Degrees the wheel turns per frame and full turns per spin: about two seconds at 60 frames.
constexpr float kSpeedRotation = 10;
// A turn at 10 degrees a frame takes 36 frames, so three turns take 108, or 1.8 seconds at 60
// frames.
constexpr int kMaxRoundRotation = 3;
// Picked by index % 4. With 8 sectors the last one gets the fourth colour and meets the first
// colour at the top, so neighbours differ.
constexpr Color kSectorColors[] = {Theme::kSky, Theme::kSun, Theme::kGrass, Theme::kCoca};

Image* Disc(Transform* parent, const char* name, glm::vec2 position, float size, const Color& color) {
    Image* disc = MakePanel(parent, name, kCentre, position, {size, size}, color);
    disc->SetShape(ImageShape::Circle);
    disc->SetRaycastTarget(false);
    return disc;
}

// Sector i covers the clockwise band [i, i + 1) x sector from the top, so turning the wheel
// counter-clockwise by (i + 0.5) x sector brings its middle under the pointer.
void Sector(Transform* wheel, int index, int count, UIWheelLucky::Parts& parts) {
    const float sector = 360.0f / static_cast<float>(count);
    // Each wedge is a full disc of which only a 1 / count slice is filled, clockwise from the top,
    // and which is then turned into place.
    Image* wedge = Disc(wheel, "Sector", {0, 0}, kWheelSize - 24, kSectorColors[index % 4]);
    wedge->SetFilled(true);
    wedge->SetFillMethod(FillMethod::Radial360, FillOrigin::Top, true);
    wedge->SetFillAmount(1.0f / static_cast<float>(count));
    // Positive z turns counter-clockwise, hence the minus. With 8 sectors each is 45 degrees, so
    // index 2 is turned by -90 and covers 90 to 135 degrees clockwise from the top.
    wedge->GetTransform()->SetLocalEulerAngles({0, 0, -sector * index});

    const float middle = glm::radians(sector * (index + 0.5f));
    // Sine gives x and cosine gives y because the angle runs clockwise from the top. For index 2
    // of 8 the middle is 112.5 degrees, the direction is about (0.92, -0.38) and the icon lands
    // near (154, -64).
    const glm::vec2 outward{std::sin(middle), std::cos(middle)};
    RectTransform* icon = MakeRect(wheel, "Icon", kCentre, kCentre, outward * kIconRadius, {110, 110});
    // Tilted by the sector's middle angle, so the icon stands upright once the wheel has turned
    // the same angle the other way and brought it under the pointer. The quantity gets the same
    // tilt.
    icon->GetTransform()->SetLocalEulerAngles({0, 0, -sector * (index + 0.5f)});
    parts._ImageIcons.push_back(icon->GetGameObject()->AddComponent<UIRewardPicture>());
    Text* quantity = MakeCaption(wheel, "Quantity", Theme::kBodySize, Color::White(),
                                 outward * kQuantityRadius, {120, 48});
    quantity->SetOutline(3, Theme::kInk.WithAlpha(0.6f));
    quantity->GetTransform()->SetLocalEulerAngles({0, 0, -sector * (index + 0.5f)});
    // Icons and quantities are added once per sector in index order, so an entry's place in either
    // list is its sector number.
    parts._TextRenderer.push_back(quantity);
}

void Wheel(Transform* panel, int count, UIWheelLucky::Parts& parts) {
    Image* rim = Disc(panel, "Rim", {0, kWheelY}, kWheelSize + 28, Theme::kCoin);
    rim->SetBorder(Theme::kCoinEdge, 8);
    // Only this object turns. The rim, hub and pointer are children of the panel, so they stay
    // still; the rim is made before it to lie underneath, the other two after it to lie on top.
    RectTransform* wheel = MakeRect(panel, "Wheel", kCentre, kCentre, {0, kWheelY}, {kWheelSize, kWheelSize});
    parts._TransformLuckyWheel = wheel->GetTransform();
    Disc(wheel->GetTransform(), "Face", {0, 0}, kWheelSize - 12, Color::White());
    // Sector divides by `count`, but an empty table never enters the loop, so there is no division
    // by zero.
    for (int i = 0; i < count; ++i) Sector(wheel->GetTransform(), i, count, parts);
    Image* hub = Disc(panel, "Hub", {0, kWheelY}, 76, Theme::kCoin);
    hub->SetBorder(Theme::kCoinEdge, 6);
    // The pointer: a red diamond on the rim at the top.
    Image* pointer =
        MakePanel(panel, "Pointer", kCentre, {0, kWheelY + kWheelSize / 2 + 2}, {56, 56}, Theme::kCoca, 8);
    pointer->SetBorder(Color::White(), 5);
    pointer->SetRaycastTarget(false);
    // The turn makes the 56 square a diamond whose corners, before rounding, reach about 40 from
    // its centre. At y = 352 its lower corner therefore overlaps the sectors, whose top edge is at
    // 338.
    pointer->GetTransform()->SetLocalEulerAngles({0, 0, 45});
}

// Covers the whole popup; its tap takes the reward.
Button* RewardPopUp(Transform* root, UIWheelLucky::Parts& parts) {
    RectTransform* reward = MakeStretched(root, "Reward");
    parts._TransformReward = reward->GetTransform();
    Image* shade = MakeShade(reward->GetTransform(), "Panel");
    // On a stretched rect the size delta is added to the parent's size: the width stays equal and
    // the height grows by 400.
    shade->GetComponent<RectTransform>()->SetSizeDelta({0, 400});
    shade->SetColor(Theme::kNight.WithAlpha(0.8f));
    parts._PanelImageReward = shade;

    Image* glow = Disc(reward->GetTransform(), "Glow", {0, 80}, 300, Theme::kSun.WithAlpha(0.55f));
    glow->SetBorder(Theme::kSun, 10);
    glow->GetTransform()->SetLocalScale(glm::vec3(1.25f));
    parts._FxTransformReward = glow->GetTransform();
    RectTransform* picture =
        MakeRect(reward->GetTransform(), "Picture", kCentre, kCentre, {0, 80}, {240, 240});
    parts._SpriteReward = picture->GetGameObject()->AddComponent<UIRewardPicture>();

    RectTransform* hint =
        MakeRect(reward->GetTransform(), "Tap Close", kCentre, kCentre, {0, -170}, {520, 80});
    parts._TransformTapCloseReward = hint->GetTransform();
    parts._LabelTapClose =
        MakeCaption(hint->GetTransform(), "Label", Theme::kTitleSize, Color::White(), {0, 0}, {520, 80});
    parts._LabelTapClose->SetOutline(3, Theme::kInk.WithAlpha(0.6f));
    // Over everything else of the pop-up, so the picture does not swallow the tap.
    Image* area = MakeShade(reward->GetTransform(), "Tap Area");
    area->GetComponent<RectTransform>()->SetSizeDelta({0, 400});
    // Fully transparent but still a raycast target, so it catches taps without being seen.
    area->SetColor(Color::White().WithAlpha(0));
    area->SetRaycastTarget(true);
    Button* tap = area->GetGameObject()->AddComponent<Button>();
    tap->SetTargetGraphic(area);
    reward->GetGameObject()->SetActive(false);
    // The caller attaches the click handler to this button.
    return tap;
}

}  // namespace

GameObject* BuildWheelLuckyPopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Wheel Lucky Popup", kWheelPanelSize, Theme::kCoca);
    frame.panel->GetComponent<RectTransform>()->SetAnchoredPosition({0, kWheelPanelY});
    Transform* panel = frame.panel->GetTransform();
    // Read once here, so a wheel table of another length needs the popup built again.
    const int count = GameData::Current().WheelLucky.GetSize();

    UIWheelLucky::Parts parts;
    parts._TransformWheelLuckyHud = frame.root->GetTransform();
    parts.Panel = panel;
    parts._LabelWheelLucky = frame.title;
    PopupKit::MakeCloseButton(panel, [] {
        if (WheelLuckyManager* wheel = WheelLuckyManager::Instance()) wheel->DisableWheelLuckyManager();
    });
    Wheel(panel, count, parts);

    Image* stock = MakePanel(panel, "Stock", kCentre, {-150, kStockY}, {260, 72}, Theme::kPanelEdge, 36);
    stock->SetRaycastTarget(false);
    parts._LabelFree =
        MakeCaption(stock->GetTransform(), "Free", Theme::kBodySize, Theme::kInk, {-50, 0}, {140, 60});
    parts._TextNumberSpin =
        MakeCaption(stock->GetTransform(), "Number", Theme::kBodySize, Theme::kCoca, {70, 0}, {100, 60});
    // A child of the panel, not of the stock pill. The pill covers x from -280 to -20 and this
    // text from 20 to 280, so they sit side by side.
    parts._TextNextTime =
        MakeCaption(panel, "Next Time", Theme::kBodySize, Theme::kInk, {150, kStockY}, {260, 60});

    Button* spin = MakeButton(panel, "Spin", " ", kCentre, {0, -350}, {420, 120}, Theme::kGrass);
    spin->OnClick.Add([] {
        if (WheelLuckyManager* wheel = WheelLuckyManager::Instance()) wheel->DoSpinLuckyWheel();
    });
    parts._LabelWatchAds = PopupKit::ButtonLabel(spin);
    // The button may have no label, and then the view gets null. Otherwise the text box moves
    // right to cover -110 to 190, leaving the left end to the ad icon.
    if (parts._LabelWatchAds) {
        parts._LabelWatchAds->SetFontSize(Theme::kTitleSize);
        parts._LabelWatchAds->SetOutline(3, Theme::kInk.WithAlpha(0.5f));
        parts._LabelWatchAds->SetOverflow(TextOverflow::ShrinkToFit);
        parts._LabelWatchAds->GetComponent<RectTransform>()->SetAnchoredPosition({40, 0});
        parts._LabelWatchAds->GetComponent<RectTransform>()->SetSizeDelta({300, 100});
    }
    UICurrencyIcon::Create(spin->GetTransform(), {-140, 0}, {72, 72})
        ->SetCurrency(CurrencyEnums::CurrencyId::Ads);

    // Built after the panel and directly under the root, so it draws over the whole card and
    // disappears with the popup.
    Button* take = RewardPopUp(frame.root->GetTransform(), parts);
    take->OnClick.Add([] {
        if (WheelLuckyManager* wheel = WheelLuckyManager::Instance()) wheel->TapToGetReward();
    });
    // Closes the popup by its root alone. The view and manager sit on the holder, which is
    // activated below, so they are live while the popup is hidden.
    frame.root->SetActive(false);

    auto* view = frame.holder->AddComponent<UIWheelLucky>();
    view->SetParts(parts);
    auto* manager = frame.holder->AddComponent<WheelLuckyManager>();
    manager->SetView(view);
    // The count must be the one the sectors were drawn with, or the wheel's stops would not match
    // the pictures.
    manager->SetWheel(kSpeedRotation, kMaxRoundRotation, count);
    frame.holder->SetActive(true);
    return frame.holder;
}

void LinkWheelLuckyPopup(HudLinks& links) {
    // Captures nothing and finds the manager when pressed, so the link does not depend on the
    // popup being built first.
    links.OpenFeature[static_cast<size_t>(HudFeature::WheelLucky)] = [] {
        if (WheelLuckyManager* wheel = WheelLuckyManager::Instance()) wheel->EnableWheelLuckyManager();
    };
}

}  // namespace mm

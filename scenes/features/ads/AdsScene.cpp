#include "scenes/features/ads/AdsScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/hud/HudIcons.h"
#include "scenes/features/popups/PopupKit.h"
#include "src/ads/AdsController.h"
#include "src/ads/UIAdCard.h"

namespace mm {
namespace {

// Above every popup and the loading screen: the card covers the whole game while it shows.
constexpr int kAdCardSortOrder = 2000;

Text* MakeCardText(Transform* parent, const char* name, const char* text, int size, const Color& color,
                   glm::vec2 position, glm::vec2 box) {
    Text* label = MakeLabel(parent, name, text, size, color, {0.5f, 0.5f}, position, box);
    label->SetFont(Theme::kFontBold);
    label->SetOverflow(TextOverflow::ShrinkToFit);
    return label;
}

// A parking lot seen from above: bays along the top, one car driving along the lane.
RectTransform* MakeParkingLot(Transform* panel) {
    Image* lot = MakePanel(panel, "Parking Lot", {0.5f, 0.5f}, {0, 60}, {540, 300}, Theme::kNight, 28);
    Transform* t = lot->GetTransform();
    for (int i = 0; i < 6; ++i)
        MakePanel(t, "Bay Line", {0.5f, 1}, {-225.0f + 90.0f * static_cast<float>(i), -60}, {8, 110},
                  Color::White().WithAlpha(0.8f));
    MakePanel(t, "Lane Mark", {0.5f, 0}, {0, 60}, {460, 6}, Theme::kSun.WithAlpha(0.7f));
    MakeHudIcon(t, HudIcon::Parking, {180, 85}, 70);
    RectTransform* car = MakeRect(t, "Car", {0.5f, 0}, {0.5f, 0}, {0, 80}, {120, 120});
    MakeHudIcon(car->GetTransform(), HudIcon::Car, {0, 0}, 110);
    return car;
}

void BuildAdCard(Transform* parent) {
    Canvas* canvas = MakeCanvas("Ad Card", kAdCardSortOrder, parent);
    Transform* t = canvas->GetGameObject()->GetTransform();
    auto* view = canvas->GetGameObject()->AddComponent<UIAdCard>();

    RectTransform* root = MakeStretched(t, "Root");
    Image* shade = MakeShade(root->GetTransform(), "Shade");
    shade->SetColor(Theme::kNight.WithAlpha(0.92f));
    Image* card =
        MakePanel(root->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, {620, 920}, Theme::kPanel, 36);
    card->SetBorder(Theme::kSun, 8);
    card->SetRaycastTarget(true);
    Transform* panel = card->GetTransform();

    Image* tag = MakePanel(panel, "Tag", {0, 1}, {80, -44}, {110, 44}, Theme::kSky, 22);
    MakeCardText(tag->GetTransform(), "Label", "", Theme::kSmallSize, Color::White(), {0, 0}, {100, 40})
        ->SetTextKey("Text_label_ad");
    MakeCardText(panel, "Headline", "", 56, Theme::kInk, {0, 330}, {540, 90})
        ->SetTextKey("Text_title_ad_parking");
    MakeCardText(panel, "Body", "", Theme::kBodySize, Theme::kInk, {0, 250}, {540, 80})
        ->SetTextKey("Text_description_ad_parking");
    RectTransform* car = MakeParkingLot(panel);
    MakeCardText(panel, "Invitation", "", Theme::kBodySize, Theme::kSky, {0, -150}, {540, 60})
        ->SetTextKey("Text_description_ad_invitation");

    Text* countdown =
        MakeCardText(panel, "Countdown", "", Theme::kTitleSize, Theme::kInk, {0, -260}, {540, 70});
    Image* track = MakePanel(panel, "Bar Track", {0.5f, 0.5f}, {0, -340}, {460, 36}, Theme::kPanelEdge, 18);
    Image* bar = MakePanel(track->GetTransform(), "Bar", {0.5f, 0.5f}, {0, 0}, {460, 36}, Theme::kGrass, 18);
    bar->SetFilled(true);
    bar->SetFillMethod(FillMethod::Horizontal, FillOrigin::Left);

    Button* close = PopupKit::MakeCloseButton(panel, [view] { view->TapClose(); });

    UIAdCard::Parts parts;
    parts.root = root->GetGameObject();
    parts.countdown = countdown;
    parts.bar = bar;
    parts.closeButton = close->GetGameObject();
    parts.car = car;
    view->SetParts(parts);
    parts.root->SetActive(false);
}

}  // namespace

GameObject* BuildAdsController() {
    if (AdsManager::Instance()) return nullptr;
    GameObject* holder = GameObject::Create("Ads Manager");
    holder->SetActive(false);  // persistent before it wakes
    holder->AddComponent<AdsController>()->SetIsPersistent(true);
    BuildAdCard(holder->GetTransform());
    holder->SetActive(true);
    return holder;
}

}  // namespace mm

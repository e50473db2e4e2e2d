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
// A 320 x 50 banner and a 300 x 250 medium rectangle at two canvas units per point; the
// banner's view spans the screen's width.
constexpr glm::vec2 kBannerViewSize{720, 112}, kBannerSize{640, 100}, kMRecSize{600, 500};

Text* MakeCardText(Transform* parent, const char* name, const char* text, int size, const Color& color,
                   glm::vec2 position, glm::vec2 box) {
    Text* label = MakeLabel(parent, name, text, size, color, {0.5f, 0.5f}, position, box);
    label->SetFont(Theme::kFontBold);
    label->SetOverflow(TextOverflow::ShrinkToFit);
    return label;
}

// A picture for each part of the game an advertisement may promote, all at one spot; the card
// shows the one it promotes.
UIAdCard::Parts::Pictures MakePromotionPictures(Transform* parent, glm::vec2 position, float size) {
    UIAdCard::Parts::Pictures pictures{};
    const std::pair<GamePart, HudIcon> icons[] = {{GamePart::Merge, HudIcon::Car},
                                                  {GamePart::Parking, HudIcon::Parking},
                                                  {GamePart::PathLevels, HudIcon::Flag}};
    for (const auto& [part, icon] : icons) {
        GameObject* picture = MakeHudIcon(parent, icon, position, size)->GetGameObject();
        picture->SetName(std::string(UIAdCard::PictureName(part)));
        pictures[static_cast<size_t>(part)] = picture;
    }
    return pictures;
}

// A parking lot seen from above: bays along the top, one car driving along the lane.
RectTransform* MakeParkingLot(Transform* panel, UIAdCard::Parts::Pictures& pictures) {
    Image* lot = MakePanel(panel, "Parking Lot", {0.5f, 0.5f}, {0, 60}, {540, 300}, Theme::kNight, 28);
    Transform* t = lot->GetTransform();
    for (int i = 0; i < 6; ++i)
        MakePanel(t, "Bay Line", {0.5f, 1}, {-225.0f + 90.0f * static_cast<float>(i), -60}, {8, 110},
                  Color::White().WithAlpha(0.8f));
    MakePanel(t, "Lane Mark", {0.5f, 0}, {0, 60}, {460, 6}, Theme::kSun.WithAlpha(0.7f));
    pictures = MakePromotionPictures(t, {180, 85}, 70);
    RectTransform* car = MakeRect(t, "Car", {0.5f, 0}, {0.5f, 0}, {0, 80}, {120, 120});
    MakeHudIcon(car->GetTransform(), HudIcon::Car, {0, 0}, 110);
    return car;
}

// A banner or medium rectangle: the view across its slot at the bottom, the advertisement in it.
struct AdViewParts {
    RectTransform* view;
    Image* creative;
    UIAdCard::Parts::Pictures pictures;
};

AdViewParts MakeAdView(Transform* parent, const char* name, glm::vec2 viewSize, glm::vec2 creativeSize,
                       bool isTall) {
    Image* view = MakePanel(parent, name, {0.5f, 0}, {0, 0}, viewSize, Color::Black().WithAlpha(0));
    view->SetRaycastTarget(true);  // a tap on an advertisement does not reach the game below
    Image* creative =
        MakePanel(view->GetTransform(), "Creative", {0.5f, 0.5f}, {0, 0}, creativeSize, Theme::kSun, 14);
    creative->SetBorder(Color::White().WithAlpha(0.85f), 4);
    Transform* t = creative->GetTransform();
    const float left = -creativeSize.x / 2;
    UIAdCard::Parts::Pictures pictures{};
    if (isTall) {
        pictures = MakePromotionPictures(t, {0, 70}, 180);
        MakeCardText(t, "Headline", "", Theme::kTitleSize, Color::White(), {0, -110},
                     {creativeSize.x - 40, 70})
            ->SetOutline(2, Theme::kInk.WithAlpha(0.6f));
    } else {
        pictures = MakePromotionPictures(t, {left + 60, 0}, creativeSize.y - 20);
        MakeCardText(t, "Headline", "", Theme::kBodySize, Color::White(), {40, 0},
                     {creativeSize.x - 200, creativeSize.y - 16})
            ->SetOutline(2, Theme::kInk.WithAlpha(0.6f));
    }
    Image* tag = MakePanel(t, "Tag", {0, 1}, {34, -16}, {60, 26}, Theme::kInk.WithAlpha(0.6f), 8);
    MakeCardText(tag->GetTransform(), "Label", "", 18, Color::White(), {0, 0}, {56, 24})
        ->SetTextKey("Text_label_ad");
    view->GetGameObject()->SetActive(false);
    return {view->GetComponent<RectTransform>(), creative, pictures};
}

void BuildAdCard(Transform* parent) {
    Canvas* canvas = MakeCanvas("Ad Card", kAdCardSortOrder, parent);
    Transform* t = canvas->GetGameObject()->GetTransform();
    auto* view = canvas->GetGameObject()->AddComponent<UIAdCard>();

    RectTransform* root = MakeStretched(t, "Root");
    Image* shade = MakeShade(root->GetTransform(), "Shade");
    shade->SetColor(Theme::kNight.WithAlpha(0.92f));
    // The views sit below the card: a full-screen card covers them. They place themselves
    // inside the device's safe area (the banner's own strip is taken off it while it shows).
    RectTransform* views = MakeStretched(t, "Ad Views");
    AdViewParts banner = MakeAdView(views->GetTransform(), "Banner", kBannerViewSize, kBannerSize, false);
    AdViewParts mrec = MakeAdView(views->GetTransform(), "MRec", kMRecSize, kMRecSize, true);
    root->GetTransform()->SetAsLastSibling();

    Image* card =
        MakePanel(root->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, {620, 920}, Theme::kPanel, 36);
    card->SetBorder(Theme::kSun, 8);
    card->SetRaycastTarget(true);
    Transform* panel = card->GetTransform();

    Image* tag = MakePanel(panel, "Tag", {0, 1}, {80, -44}, {110, 44}, Theme::kSky, 22);
    MakeCardText(tag->GetTransform(), "Label", "", Theme::kSmallSize, Color::White(), {0, 0}, {100, 40})
        ->SetTextKey("Text_label_ad");
    Text* headline = MakeCardText(panel, "Headline", "", 56, Theme::kInk, {0, 330}, {540, 90});
    headline->SetTextKey("Text_title_ad_parking");
    Text* body = MakeCardText(panel, "Body", "", Theme::kBodySize, Theme::kInk, {0, 250}, {540, 80});
    body->SetTextKey("Text_description_ad_parking");
    UIAdCard::Parts parts;
    RectTransform* car = MakeParkingLot(panel, parts.cardPictures);
    Text* invitation =
        MakeCardText(panel, "Invitation", "", Theme::kBodySize, Theme::kSky, {0, -150}, {540, 60});
    invitation->SetTextKey("Text_description_ad_invitation");

    Text* countdown =
        MakeCardText(panel, "Countdown", "", Theme::kTitleSize, Theme::kInk, {0, -260}, {540, 70});
    Image* track = MakePanel(panel, "Bar Track", {0.5f, 0.5f}, {0, -340}, {460, 36}, Theme::kPanelEdge, 18);
    Image* bar = MakePanel(track->GetTransform(), "Bar", {0.5f, 0.5f}, {0, 0}, {460, 36}, Theme::kGrass, 18);
    bar->SetFilled(true);
    bar->SetFillMethod(FillMethod::Horizontal, FillOrigin::Left);

    Button* close = PopupKit::MakeCloseButton(panel, [view] { view->TapClose(); });

    parts.root = root->GetGameObject();
    parts.countdown = countdown;
    parts.bar = bar;
    parts.closeButton = close->GetGameObject();
    parts.car = car;
    parts.panel = card;
    parts.headline = headline;
    parts.body = body;
    parts.invitation = invitation->GetGameObject();
    parts.banner = banner.view;
    parts.bannerCreative = banner.creative;
    parts.mrec = mrec.view;
    parts.mrecCreative = mrec.creative;
    parts.bannerPictures = banner.pictures;
    parts.mrecPictures = mrec.pictures;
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

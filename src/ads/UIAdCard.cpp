/*
 * Draws the house advertisements: a full-screen card, and a banner and a medium rectangle placed
 * over the game. The component registers itself as the card presenter in Awake and then works
 * through ShowCard, UpdateCard and HideCard for the card, and ShowView and HideView for the views.
 * What gets promoted follows from the brand together with the static _PlayedPart: the card settles
 * it once when shown, while Update redraws the views after the part changes. SetParts has to come
 * first, since widgets that are not set are skipped.
 */
#include "src/ads/UIAdCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/services/AdServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/settings/StringExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mm {

// The car's position at this moment becomes the centre of its swing, so hand the parts over while
// the car is at rest.
void UIAdCard::SetParts(const Parts& parts) {
    _Root = parts.root;
    _Countdown = parts.countdown;
    _Bar = parts.bar;
    _CloseButton = parts.closeButton;
    _Car = parts.car;
    if (parts.car) _CarStartX = parts.car->AnchoredPosition().x;
    _Panel = parts.panel;
    _Headline = parts.headline;
    _Body = parts.body;
    _Invitation = parts.invitation;
    _Banner = parts.banner;
    _BannerCreative = parts.bannerCreative;
    _MRec = parts.mrec;
    _MRecCreative = parts.mrecCreative;
    for (size_t i = 0; i < kGamePartCount; ++i) {
        _CardPictures[i] = parts.cardPictures[i];
        _BannerPictures[i] = parts.bannerPictures[i];
        _MRecPictures[i] = parts.mrecPictures[i];
    }
}

// Merge leaves the switch for the shared return, which also answers for a value outside the enum.
std::string_view UIAdCard::PictureName(GamePart part) {
    switch (part) {
        case GamePart::Parking:
            return "Parking Picture";
        case GamePart::PathLevels:
            return "Path Levels Picture";
        case GamePart::Merge:
            break;
    }
    return "Merge Picture";
}

// Switches the other pictures off as well, so it can be repeated with a different part. The arrays
// are indexed by the enum's numeric value and must keep the order of GamePart.
void UIAdCard::ShowPictureOf(const Pictures& pictures, GamePart part) {
    for (size_t i = 0; i < kGamePartCount; ++i)
        if (GameObject* picture = pictures[i].Get()) picture->SetActive(i == static_cast<size_t>(part));
}

namespace {

// The two keys are passed to SetTextKey; they are not the wording itself.
struct Promotion {
    const char* headlineKey;
    const char* bodyKey;
    bool isInvitationShown;  // the line on where to find the parking puzzle
};

Promotion PromotionOf(GamePart part) {
    switch (part) {
        case GamePart::Parking:
            return {"Text_title_ad_parking", "Text_description_ad_parking", true};
        case GamePart::PathLevels:
            return {"Text_title_ad_partner", "Text_description_ad_partner", false};
        case GamePart::Merge:
            break;
    }
    return {"Text_title_ad_merge", "Text_description_ad_merge", false};
}

// Of the parts other than the one played, in this order, the Garage brand promotes the first and
// the Partner brand the second: on the merge board the parking puzzle and the path levels.
GamePart PromotedPart(HouseAdBrand brand) {
    constexpr std::array kOrder{GamePart::Parking, GamePart::PathLevels, GamePart::Merge};
    // The played part must be listed in kOrder. One that is absent would give the position 3, and
    // nothing would be left out of the choice.
    const auto played = std::find(kOrder.begin(), kOrder.end(), UIAdCard::PlayedPart()) - kOrder.begin();
    auto index = brand == HouseAdBrand::Partner ? 1 : 0;
    // Steps over the played part. On Merge (position 2) the brands keep 0 and 1; on Parking
    // (position 0) they move to 1 and 2; on PathLevels (position 1) Garage keeps 0 and Partner
    // moves from 1 to 2.
    if (index >= played) ++index;
    return kOrder[static_cast<size_t>(index)];
}

Color EdgeOf(HouseAdBrand brand) {
    return brand == HouseAdBrand::Partner ? Color::Hex(0x3C8CE7) : Color::Hex(0xF2B51D);
}

}  // namespace

void UIAdCard::Awake() {
    AdServices::SetCardPresenter(this);
}

// The reserved strip is held by Canvas, not by this object, so it has to be given back here. The
// presenter is cleared only if it is still this one, which leaves a successor registered.
void UIAdCard::OnDestroy() {
    ReleaseBannerStrip();
    if (AdServices::CardPresenter() == this) AdServices::SetCardPresenter(nullptr);
}

// Keeps a copy of the card for UpdateCard to measure progress against. The root is activated last,
// when texts and pictures already fit the promotion.
void UIAdCard::ShowCard(const AdCard& card, std::function<void()> onCloseTapped) {
    _Card = card;
    _OnCloseTapped = std::move(onCloseTapped);
    _ShownSeconds = 0;
    const GamePart promoted = PromotedPart(card.brand);
    const Promotion promotion = PromotionOf(promoted);
    ShowPictureOf(_CardPictures, promoted);
    if (Image* panel = _Panel.Get()) panel->SetBorder(EdgeOf(card.brand), 8);
    if (Text* headline = _Headline.Get()) headline->SetTextKey(promotion.headlineKey);
    if (Text* body = _Body.Get()) body->SetTextKey(promotion.bodyKey);
    if (GameObject* invitation = _Invitation.Get()) invitation->SetActive(promotion.isInvitationShown);
    if (GameObject* root = _Root.Get()) root->SetActive(true);
}

void UIAdCard::ShowView(AdFormat format, HouseAdBrand brand, const AdViewPlacement& placement) {
    const bool isBanner = format == AdFormat::Banner;
    RectTransform* view = (isBanner ? _Banner : _MRec).Get();
    // Leaves before the brand is stored, so ShownView does not report a view that has no object to
    // show.
    if (!view) return;
    (isBanner ? _BannerBrand : _MRecBrand) = brand;
    const bool isTop = placement.position == AdViewPlacement::Position::TopCentre;
    // Anchors and pivot sit on the same edge, which makes the anchored position a plain offset
    // from the middle of that edge.
    view->SetAnchors({0.5f, isTop ? 1.0f : 0.0f}, {0.5f, isTop ? 1.0f : 0.0f});
    view->SetPivot({0.5f, isTop ? 1.0f : 0.0f});
    // The views keep clear of the device's own insets (not of the strip a banner reserves).
    const EdgeInsets& device = Canvas::DeviceInsets();
    const float scale = ScaleFactor();
    // Insets are in pixels and positions in canvas units, hence the division. A top inset of 90 at
    // scale 1.5 puts the view at y = -60; at the bottom the offset is positive.
    view->SetAnchoredPosition({0, isTop ? -device.top / scale : device.bottom / scale});
    const glm::vec4& back = placement.background;
    if (Image* background = view->GetComponent<Image>())
        background->SetColor(Color(back.r, back.g, back.b, back.a));
    if (Image* creative = (isBanner ? _BannerCreative : _MRecCreative).Get())
        creative->SetColor(EdgeOf(brand));
    // Reads the brand stored above, so it cannot move ahead of that assignment.
    ShowPromotion(format);
    view->GetGameObject()->SetActive(true);
    // The way back from canvas units to pixels: a banner 100 units high at scale 1.5 reserves 150.
    if (isBanner) ReserveBannerStrip(view->SizeDelta().y * scale, isTop);
}

// Serves both ShowView and Update. A format without a shown brand is left alone.
void UIAdCard::ShowPromotion(AdFormat format) {
    const bool isBanner = format == AdFormat::Banner;
    const std::optional<HouseAdBrand> brand = isBanner ? _BannerBrand : _MRecBrand;
    Image* creative = (isBanner ? _BannerCreative : _MRecCreative).Get();
    if (!brand || !creative) return;
    _ViewsPlayedPart = _PlayedPart;
    const GamePart promoted = PromotedPart(*brand);
    ShowPictureOf(isBanner ? _BannerPictures : _MRecPictures, promoted);
    if (Transform* headline = creative->GetTransform()->Find("Headline"))
        if (Text* text = headline->GetGameObject()->GetComponent<Text>())
            text->SetTextKey(PromotionOf(promoted).headlineKey);
}

// Falls back to 1 without a Canvas on this object or with a scale that is not positive, so
// ShowView never divides by zero.
float UIAdCard::ScaleFactor() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
}

void UIAdCard::ReserveBannerStrip(float pixels, bool isTop) {
    // Marks the reservation as made here; ReleaseBannerStrip clears the insets only when this is
    // set.
    _ReservedStrip = true;
    EdgeInsets strip;
    (isTop ? strip.top : strip.bottom) = pixels;
    Canvas::SetReservedInsets(strip);
}

void UIAdCard::ReleaseBannerStrip() {
    if (!_ReservedStrip) return;
    _ReservedStrip = false;
    Canvas::SetReservedInsets({});
}

void UIAdCard::HideView(AdFormat format, HouseAdBrand brand) {
    std::optional<HouseAdBrand>& shown = format == AdFormat::Banner ? _BannerBrand : _MRecBrand;
    // A network can only hide its own view. If Partner has taken over the banner, a late call for
    // Garage changes nothing, and neither does a call when no view is shown.
    if (shown != brand) return;
    shown.reset();
    if (RectTransform* view = (format == AdFormat::Banner ? _Banner : _MRec).Get())
        view->GetGameObject()->SetActive(false);
    if (format == AdFormat::Banner) ReleaseBannerStrip();
}

std::optional<HouseAdBrand> UIAdCard::ShownView(AdFormat format) const {
    return format == AdFormat::Banner ? _BannerBrand : _MRecBrand;
}

// The reward time takes precedence over the closing time. Rounding up keeps the last second at 1:
// with 5 seconds to wait and 1.5 gone, 3.5 remain and the line says 4. Once nothing remains the
// line is empty.
std::string UIAdCard::CountdownText(const AdCard& card, const AdCardProgress& progress) {
    if (progress.isRewardEarned) return StringExtensions::Localize("Text_description_reward_earned");
    const bool isRewarded = card.rewardSeconds > 0;
    const float left =
        (isRewarded ? card.rewardSeconds : card.closableAfterSeconds) - progress.elapsedSeconds;
    if (left <= 0) return "";
    const int seconds = static_cast<int>(std::ceil(left));
    return StringExtensions::WithNumber(
        StringExtensions::Localize(isRewarded ? "Text_description_reward_in" : "Text_description_close_in"),
        seconds);
}

void UIAdCard::UpdateCard(const AdCardProgress& progress) {
    if (Text* countdown = _Countdown.Get()) countdown->SetText(CountdownText(_Card, progress));
    // Chooses the same length as CountdownText, so bar and number agree: 3 seconds of 5 fill 0.6.
    // A length of zero shows a full bar.
    const float length = _Card.rewardSeconds > 0 ? _Card.rewardSeconds : _Card.closableAfterSeconds;
    if (Image* bar = _Bar.Get())
        bar->SetFillAmount(length > 0 ? std::clamp(progress.elapsedSeconds / length, 0.0f, 1.0f) : 1.0f);
    if (GameObject* close = _CloseButton.Get()) close->SetActive(progress.isClosable);
}

void UIAdCard::HideCard() {
    // Dropping the action makes a later TapClose do nothing.
    _OnCloseTapped = nullptr;
    if (GameObject* root = _Root.Get()) root->SetActive(false);
}

// Runs a local copy, so the function being executed survives when HideCard empties the member.
void UIAdCard::TapClose() {
    // The network may hide the card (and clear the action) while it runs.
    if (std::function<void()> close = _OnCloseTapped) close();
}

void UIAdCard::Update() {
    // The views outlive a scene change: they turn to what the new scene promotes.
    if (_ViewsPlayedPart != _PlayedPart) {
        // Set here too because ShowPromotion returns early when no view is shown; otherwise the
        // comparison would stay unequal and repeat each frame.
        _ViewsPlayedPart = _PlayedPart;
        ShowPromotion(AdFormat::Banner);
        ShowPromotion(AdFormat::MRec);
    }
    GameObject* root = _Root.Get();
    RectTransform* car = _Car.Get();
    if (!root || !root->ActiveInHierarchy() || !car) return;
    // Unscaled time keeps the car moving while the game's time scale is zero. At 1.6 radians per
    // second one swing to both sides takes about 3.9 seconds.
    _ShownSeconds += Time::UnscaledDeltaTime();
    glm::vec2 position = car->AnchoredPosition();
    position.x = _CarStartX + kCarSwing * std::sin(_ShownSeconds * 1.6f);
    car->SetAnchoredPosition(position);
}

}  // namespace mm

/*
 * Builds the shop: a hub with a shade, a card, two tabs and two scrolling lists, each with a fixed
 * set of rows, plus a separate object for the managers. Small helpers make the pieces and hand
 * them back for the Parts structs, through which the row views and UIShopManager reach them.
 * Captions and prices start empty, and all rows start at the same place. The hub is left hidden,
 * and the managers become active only after SetParts and SetView have run.
 */
#include "scenes/features/shop/ShopPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "src/features/shop/ShopManager.h"
#include "src/features/shop/UICurrencyIcon.h"
#include "src/features/shop/UIItemView.h"
#include "src/features/shop/UIOtherView.h"
#include "src/features/shop/UIShopCarPicture.h"
#include "src/features/shop/UIShopManager.h"
#include "src/sound/SoundManagerExtension.h"

namespace mm {
namespace {

constexpr glm::vec2 kShopPanelSize{680, 960};
// Row height and gap are also passed to the view as Height and Distance, so the cards and the view
// share one set of numbers.
constexpr float kRowHeight = 200;
constexpr float kRowGap = 16;
// Centred at y = -111, the viewport covers y from 229 down to -451: 20 units below the tabs and 29
// above the card's lower edge.
constexpr glm::vec2 kViewport{640, 680};
constexpr glm::vec2 kBuySize{172, 96};
// The button spans x from 126 to 298 in the row, just right of the text column, which ends at 124,
// and inside the 620 unit wide card.
constexpr glm::vec2 kBuyPosition{212, -22};

// Starts empty and shrinks its text to fit `box`, so the font size is an upper limit.
Text* Label(Transform* parent, const char* name, int size, const Color& color, glm::vec2 position,
            glm::vec2 box, TextAlign align = TextAlign::Center, const char* font = Theme::kFontBold) {
    Text* text = MakeLabel(parent, name, "", size, color, kCentre, position, box);
    text->SetFont(font);
    text->SetAlignment(align);
    text->SetOverflow(TextOverflow::ShrinkToFit);
    return text;
}

// A bar track with a fill that grows from the left.
Image* Bar(Transform* parent, const char* name, glm::vec2 position, glm::vec2 size, const Color& color) {
    Image* track = MakePanel(parent, name, kCentre, position, size, Theme::kPanelEdge, size.y / 2);
    track->SetRaycastTarget(false);
    // The fill has the full size of the track and is cut by its fill amount, not resized. It is
    // what the function returns; the track is only its parent.
    Image* fill = MakePanel(track->GetTransform(), "Fill", kCentre, {0, 0}, size, color, size.y / 2);
    fill->SetRaycastTarget(false);
    fill->SetFilled(true);
    fill->SetFillMethod(FillMethod::Horizontal, FillOrigin::Left);
    return fill;
}

Image* Card(Transform* content, const char* name) {
    // Anchored to the content's top edge and stretched across it, 20 units narrower. Every card
    // gets the same offset, so rows overlap until they are given positions.
    RectTransform* rect = MakeRect(content, name, {0, 1}, {1, 1}, {0, 0}, {-20, kRowHeight});
    Image* card = rect->GetGameObject()->AddComponent<Image>();
    card->SetColor(Color::White());
    card->SetShape(ImageShape::RoundedRect, Theme::kCorner);
    card->SetBorder(Theme::kPanelEdge, 3);
    return card;
}

// Returns the button and passes its icon and price out by reference, for the row's parts. Icon and
// price together span x from -77 to 78, inside the 172 unit wide button.
Button* BuyButton(Transform* parent, UICurrencyIcon*& icon, Text*& price) {
    Button* button = MakeButton(parent, "Buy", "", kCentre, kBuyPosition, kBuySize, Theme::kGrass);
    icon = UICurrencyIcon::Create(button->GetTransform(), {-54, 0}, {46, 46});
    price = Label(button->GetTransform(), "Price", Theme::kBodySize, Color::White(), {22, 0}, {112, 60});
    price->SetOutline(2, Theme::kInk.WithAlpha(0.5f));
    return button;
}

// Three columns: the picture from x = -290 to -100, the name and bars from there to about 125,
// then the buy button.
UIItemView* ItemRow(Transform* content) {
    Image* card = Card(content, "Item Row");
    Transform* row = card->GetTransform();
    UIItemView::Parts parts;
    parts.Picture = UIShopCarPicture::Create(row, {-195, 0}, {190, 150});
    parts.Name = Label(row, "Name", 30, Theme::kInk, {12, 62}, {224, 44}, TextAlign::Left);
    parts.SpeedCaption = Label(row, "Speed Caption", 22, Theme::kInk.WithAlpha(0.7f), {-52, 12}, {88, 28},
                               TextAlign::Left, Theme::kFontRegular);
    parts.SpeedBar = Bar(row, "Speed Bar", {62, 12}, {128, 16}, Theme::kSky);
    parts.EarningCaption = Label(row, "Earning Caption", 22, Theme::kInk.WithAlpha(0.7f), {-52, -30},
                                 {88, 28}, TextAlign::Left, Theme::kFontRegular);
    parts.EarningBar = Bar(row, "Earning Bar", {62, -30}, {128, 16}, Theme::kCoin);
    parts.BuyButton = BuyButton(row, parts.BuyIcon, parts.Price);
    // The banner spans x from 206 to 298 and y from 46 to 86, so it ends flush with the buy
    // button's right edge and sits 20 units above it.
    Image* banner = MakePanel(row, "Discount", kCentre, {252, 66}, {92, 40}, Theme::kCoca, 20);
    banner->SetRaycastTarget(false);
    parts.DiscountBanner = banner->GetGameObject();
    parts.DiscountText = Label(banner->GetTransform(), "Percent", 24, Color::White(), {0, 0}, {84, 34});
    // The view sits on the card's own object, and gets its parts only once they are all made.
    auto* view = card->GetGameObject()->AddComponent<UIItemView>();
    view->SetParts(parts);
    return view;
}

UIOtherView* OtherRow(Transform* content) {
    Image* card = Card(content, "Equipment Row");
    Transform* row = card->GetTransform();
    UIOtherView::Parts parts;
    parts.Picture = MakePanel(row, "Picture", kCentre, {-215, 0}, {150, 150}, Color::White(), 0);
    parts.Picture->SetShape(ImageShape::Circle);
    parts.Picture->SetBorder(Theme::kInk.WithAlpha(0.25f), 4);
    parts.Picture->SetRaycastTarget(false);
    // A child of the picture, so it is drawn over the disc and moves with it.
    parts.PictureText = Label(parts.Picture->GetTransform(), "Glyph", 52, Color::White(), {0, 0}, {120, 80});
    parts.PictureText->SetOutline(3, Theme::kInk.WithAlpha(0.5f));
    parts.Name = Label(row, "Name", 30, Theme::kInk, {12, 62}, {224, 44}, TextAlign::Left);
    parts.Description = Label(row, "Description", 22, Theme::kInk.WithAlpha(0.75f), {12, -4}, {224, 80},
                              TextAlign::Left, Theme::kFontRegular);
    // Replaces the shrinking set by Label: a long description is cut off and keeps its readable
    // size.
    parts.Description->SetOverflow(TextOverflow::Truncate);
    // A group without size at the row's centre, so kBuyPosition inside it means the same spot as
    // in an item row, while the button can be switched on and off as one group.
    RectTransform* buyGroup = MakeRect(row, "Buy Group", kCentre, kCentre, {0, 0}, {0, 0});
    parts.BuyGroup = buyGroup->GetGameObject();
    parts.BuyButton = BuyButton(buyGroup->GetTransform(), parts.BuyIcon, parts.Price);
    // Placed straight at the buy button's position and size, so either group fills the same space.
    RectTransform* ownedGroup = MakeRect(row, "Owned Group", kCentre, kCentre, kBuyPosition, kBuySize);
    parts.OwnedGroup = ownedGroup->GetGameObject();
    parts.OwnedCaption =
        Label(ownedGroup->GetTransform(), "Owned", Theme::kBodySize, Theme::kGrass, {0, 0}, kBuySize);
    auto* view = card->GetGameObject()->AddComponent<UIOtherView>();
    view->SetParts(parts);
    return view;
}

// Both lists are made at the same place on the card, so only one should be visible at a time.
ScrollView* List(Transform* panel, const char* name) {
    Image* viewport = MakePanel(panel, name, kCentre, {0, -111}, kViewport,
                                Theme::kPanelEdge.WithAlpha(0.35f), Theme::kCorner);
    ScrollView* scroll = viewport->GetGameObject()->AddComponent<ScrollView>();
    // Full width, hung from the top edge, with no height yet; the height depends on the rows in
    // use.
    scroll->SetContent(MakeRect(viewport->GetTransform(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}));
    return scroll;
}

// A tab header: a pale face, and a coloured "selected" look under its caption.
Button* Tab(Transform* panel, const char* name, float x, GameObject*& active, Text*& caption) {
    // At x = -160 and 160, two tabs 300 units wide leave a 20 unit gap in the middle.
    Image* face = MakePanel(panel, name, kCentre, {x, 297}, {300, 96}, Theme::kPanelEdge, Theme::kCorner);
    Button* button = face->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    // Made after the face and before the caption, so it hides the pale face but not the text. Its
    // object is passed out as `active` for switching the selected look.
    Image* selected =
        MakePanel(face->GetTransform(), "Selected", kCentre, {0, 0}, {300, 96}, Theme::kSky, Theme::kCorner);
    // Lets taps through to the button on the face, even while the overlay is shown.
    selected->SetRaycastTarget(false);
    active = selected->GetGameObject();
    caption = Label(face->GetTransform(), "Caption", Theme::kBodySize, Color::White(), {0, 0}, {280, 80});
    caption->SetOutline(2, Theme::kInk.WithAlpha(0.5f));
    return button;
}

void Tapped(const Component* owner) {
    SoundManagerExtension::PlayAudioSound(owner, AudioEnums::SoundId::TapOnButton);
}

}  // namespace

GameObject* BuildShopPopup(Transform* canvasRoot) {
    UIShopManager::Parts parts;
    parts.Height = kRowHeight;
    parts.Distance = kRowGap;

    RectTransform* hub = MakeStretched(canvasRoot, "Shop Hub");
    hub->SetSafeArea(true);
    parts.Hub = hub->GetGameObject();
    // Reaches past the safe area so the notch is dimmed too.
    Image* shade = MakeShade(hub->GetTransform(), "Shade");
    // Grows the shade by 600 and lifts it by half of that: with a centred pivot all the extra
    // height goes above the top, and the lower edge stays where it was.
    shade->GetRectTransform()->SetSizeDelta({0, 600});
    shade->GetRectTransform()->SetAnchoredPosition({0, 300});

    Image* panel =
        MakePanel(hub->GetTransform(), "Panel", kCentre, {0, 15}, kShopPanelSize, Theme::kPanel, 32);
    panel->SetBorder(Theme::kPanelEdge, 4);
    // The card takes taps itself, so they do not fall through to the shade behind it.
    panel->SetRaycastTarget(true);
    parts.Panel = panel->GetTransform();
    Transform* body = panel->GetTransform();

    // Covers y from 360 to 480, flush with the top of the 960 unit high card.
    Image* header = MakePanel(body, "Header", kCentre, {0, 420}, {kShopPanelSize.x, 120}, Theme::kSky, 32);
    parts.LabelShop =
        Label(header->GetTransform(), "Title", Theme::kTitleSize, Color::White(), {0, 0}, {420, 90});
    parts.LabelShop->SetOutline(3, Theme::kInk.WithAlpha(0.6f));
    Button* close =
        MakeButton(header->GetTransform(), "Close", "X", kCentre, {272, 0}, {96, 96}, Theme::kCoca);

    Button* tabItem = Tab(body, "Tab Item", -160, parts.TabItemActive, parts.LabelItem);
    Button* tabOther = Tab(body, "Tab Other", 160, parts.TabOtherActive, parts.LabelOther);

    parts.ItemScroll = List(body, "Item List");
    parts.OtherScroll = List(body, "Other List");
    // Fills both lists in one pass, so each has exactly _MaxItem rows, and the view arrays must
    // hold that many.
    for (int i = 0; i < UIShopManager::_MaxItem; ++i) {
        parts.ItemViews[i] = ItemRow(parts.ItemScroll->Content()->GetTransform());
        parts.OtherViews[i] = OtherRow(parts.OtherScroll->Content()->GetTransform());
    }
    // The managers are placed beside the hub and not inside it, so hiding the hub does not switch
    // them off.
    hub->GetGameObject()->SetActive(false);

    // The managers wake together once the view's references are in place.
    GameObject* managers = GameObject::Create("Shop Manager", canvasRoot);
    // Inactive while components are added, so neither wakes before it has its references.
    managers->SetActive(false);
    auto* view = managers->AddComponent<UIShopManager>();
    // Every pointer in `parts` must be set by now, including the tab and label fields filled by
    // reference.
    view->SetParts(parts);
    managers->AddComponent<ShopManager>()->SetView(view);
    managers->SetActive(true);

    // Each handler below keeps its own copy of this Ref and checks it, so a tap after the view is
    // gone does nothing.
    Ref<UIShopManager> shop(view);
    // Unlike the tab handlers, this one plays no tap sound itself.
    close->OnClick.Add([shop] {
        if (shop) shop->Close();
    });
    tabItem->OnClick.Add([shop] {
        if (!shop) return;
        Tapped(shop.Get());
        shop->EnableTabItem();
    });
    tabOther->OnClick.Add([shop] {
        if (!shop) return;
        Tapped(shop.Get());
        shop->EnableTabOther();
    });
    return managers;
}

}  // namespace mm

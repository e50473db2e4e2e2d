// BuildSkinStore: lays out the store screen on the designed 720 x 1280 canvas — the preview in
// the upper half over a coloured background, the panel with tabs, pages, dots and buttons
// rising from the bottom, the coin panel and the close button in the top corners.

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/parkingdata/StoreDragPanel.h"
#include "src/parkingdata/StoreTab.h"
#include "src/parkingdata/StoreUIController.h"

namespace mm::Orvane {

namespace {

constexpr const char* kStoreFont = "Comfortaa-Bold";
constexpr Color kStoreInk = Color::Hex(0x27344F);
constexpr Color kStorePanel = Color::Hex(0xF4F6FB);
constexpr Color kStoreDark = Color(0.12f, 0.16f, 0.26f, 0.85f);
constexpr Color kStoreCoin = Color::Hex(0xF5C542);
constexpr Color kStoreUnlock = Color::Hex(0x4CC46B);
constexpr Color kStoreSky = Color::Hex(0x5AA9E6);
constexpr Color kStoreClose = Color::Hex(0xE8553A);

constexpr glm::vec2 kPreviewPosition{0, 300};
constexpr glm::vec2 kPanelPosition{0, 330};  // from the bottom edge
// Centred on y 330, a height of 640 spans 10 to 650 above the bottom edge, just past the middle of
// the 1280 high canvas.
constexpr glm::vec2 kPanelSize{700, 640};

// Base of the other helpers. Both anchors are the same point, so the rect keeps its own size
// whatever its parent's, and `position` is the offset from that point.
RectTransform* StoreScreenRect(Transform* parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                               glm::vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// A `corner` of 0 leaves the image's shape alone; the callers that want a circle pass 0 and set
// the shape themselves.
Image* StoreScreenPanel(Transform* parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, const Color& color, float corner) {
    auto* image =
        StoreScreenRect(parent, name, anchor, position, size)->GetGameObject()->AddComponent<Image>();
    image->SetColor(color);
    if (corner > 0) image->SetShape(ImageShape::RoundedRect, corner);
    return image;
}

Text* StoreScreenLabel(Transform* parent, const char* name, const std::string& text, int size,
                       const Color& color, glm::vec2 position, glm::vec2 box) {
    auto* label =
        StoreScreenRect(parent, name, {0.5f, 0.5f}, position, box)->GetGameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFont(kStoreFont);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAlign::Center);
    // Makes `size` an upper limit: a longer text, such as a translated one, shrinks to stay within
    // `box`.
    label->SetOverflow(TextOverflow::ShrinkToFit);
    return label;
}

// Puts the face and the Button on one object and the caption on a child. The caption's box is 20 x
// 10 smaller than the face, so a 300 x 96 tab gets 280 x 86. `label` hands the caption back to
// callers that adjust or store it.
Button* StoreScreenButton(Transform* parent, const char* name, const std::string& text, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size, const Color& color, Text** label = nullptr) {
    Image* face = StoreScreenPanel(parent, name, anchor, position, size, color, 24);
    face->SetBorder(kStoreInk.WithAlpha(0.35f), 4);
    auto* button = face->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    Text* caption = StoreScreenLabel(face->GetTransform(), "Label", text, 34, Color::White(), {0, 0},
                                     size - glm::vec2(20, 10));
    caption->SetOutline(2, kStoreInk.WithAlpha(0.6f));
    if (label) *label = caption;
    return button;
}

// A coin drawn as two discs.
void StoreCoinIcon(Transform* parent, glm::vec2 position, float size) {
    Image* coin = StoreScreenPanel(parent, "Coin", {0.5f, 0.5f}, position, {size, size}, kStoreCoin, 0);
    coin->SetShape(ImageShape::Circle);
    coin->SetBorder(Color::Hex(0xB8860B), 4);
    // The coin covers part of the unlock button, so it must not take the presses meant for the
    // face below.
    coin->SetRaycastTarget(false);
}

// The store's background: not a button, but a press on it closes the store.
class StoreBackdrop : public Selectable {
public:
    // Not owned, and used without a null check, so it has to be assigned as soon as the component
    // is added.
    StoreUIController* controller = nullptr;
    void OnPointerClick() override { controller->CloseStore(); }
};

}  // namespace

// Creates the whole hierarchy first, collecting in `parts` the objects the controller works with,
// and hands them over in one SetParts call at the end. The callbacks capture the controller as a
// raw pointer. It is a component of the root object, so the caller gets a pointer it doesn't own.
StoreUIController* BuildSkinStore(Transform* parent, int sortOrder) {
    GameObject* root = GameObject::Create("Skin Store", parent);
    auto* controller = root->AddComponent<StoreUIController>();
    StoreUIController::Parts parts;

    GameObject* canvasObject = GameObject::Create("Store Canvas", root->GetTransform());
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetSortOrder(sortOrder);
    canvas->SetReferenceResolution({720, 1280});
    canvas->SetMatchWidthOrHeight(0.5f);
    Transform* screen = canvasObject->GetTransform();
    parts.canvasObject = canvasObject;

    // Background: a press on it closes the store.
    RectTransform* backgroundRect = StoreScreenRect(screen, "Background", {0, 0}, {0, 0}, {0, 0});
    // Created before its siblings, which have to lie on top of it, and parented to the full canvas
    // so that it also fills the area outside the safe one.
    backgroundRect->StretchToParent();
    parts.background = backgroundRect->GetGameObject()->AddComponent<Image>();
    backgroundRect->GetGameObject()->AddComponent<StoreBackdrop>()->controller = controller;
    // Everything a finger presses stays clear of notches and home bars.
    RectTransform* safe = StoreScreenRect(screen, "SafeArea", {0, 0}, {0, 0}, {0, 0});
    safe->StretchToParent();
    safe->SetSafeArea(true);
    // Parent of the panel, the coin panel and the close button. The circle and the preview hang on
    // the full canvas and ignore the safe area.
    Transform* safeArea = safe->GetTransform();

    // Preview: the circle behind it, the picture and the product's name.
    parts.circle = StoreScreenPanel(screen, "Circle", {0.5f, 0.5f}, kPreviewPosition + glm::vec2(0, 10),
                                    {560, 560}, Color::White().WithAlpha(0.35f), 0);
    parts.circle->SetShape(ImageShape::Circle);
    // Lets a press on the circle through to the background, which closes the store.
    parts.circle->SetRaycastTarget(false);
    parts.preview = StoreScreenRect(screen, "Preview", {0.5f, 0.5f}, kPreviewPosition, {520, 420});
    // Sits on the parent of both picture and name, so one group covers the two; the circle is a
    // sibling and stays outside it.
    parts.previewGroup = parts.preview->GetGameObject()->AddComponent<CanvasGroup>();
    parts.previewImage =
        StoreScreenRect(parts.preview->GetTransform(), "Picture", {0.5f, 0.5f}, {0, 20}, {480, 360})
            ->GetGameObject()
            ->AddComponent<Image>();
    parts.previewImage->SetRaycastTarget(false);
    parts.productName =
        StoreScreenLabel(parts.preview->GetTransform(), "Name", "", 52, Color::White(), {0, -185}, {520, 70});
    parts.productName->SetOutline(3, kStoreInk.WithAlpha(0.7f));

    // The panel: tabs, pages and dots, the unlock and get-coins buttons.
    Image* panel =
        StoreScreenPanel(safeArea, "Panel", {0.5f, 0}, kPanelPosition, kPanelSize, kStorePanel, 36);
    parts.panel = panel->GetRectTransform();
    parts.panelGroup = panel->GetGameObject()->AddComponent<CanvasGroup>();
    Transform* panelTransform = panel->GetTransform();
    // Both arrays, the values of StoreProductType and the slots of `parts.tabs` share the loop
    // index, so their order has to change together.
    const std::array<const char*, 2> tabNames = {"Cars", "Places"};
    const std::array<const char*, 2> tabKeys = {"Text_label_store_cars", "Text_label_store_places"};
    for (int i = 0; i < 2; ++i) {
        const auto type = static_cast<StoreProductType>(i);
        // Centred 165 to either side and 300 wide, the tabs span -315 to -15 and 15 to 315, inside
        // a panel that reaches from -350 to 350.
        Button* button =
            StoreScreenButton(panelTransform, "Tab", tabNames[static_cast<size_t>(i)], {0.5f, 0.5f},
                              {i == 0 ? -165.f : 165.f, 250}, {300, 96}, kStoreSky);
        if (Text* label = button->GetGameObject()->GetComponentInChildren<Text>())
            label->SetTextKey(tabKeys[static_cast<size_t>(i)]);  // the name above until the language loads
        auto* tab = button->GetGameObject()->AddComponent<StoreTab>();
        tab->type = type;
        tab->face = button->GetGameObject()->GetComponent<Image>();
        // Sets the starting state on the tab itself, since the controller has no parts until
        // SetParts runs.
        tab->SetSelected(i == 0);
        // `type` is captured by value, so each button keeps the type of its own pass.
        button->OnClick.Add([controller, type] { controller->SelectType(type); });
        parts.tabs[static_cast<size_t>(i)] = tab;
    }
    // Heights measured from the panel's centre: tabs 202 to 298, pages -178 to 202, dots -202 to
    // -178, buttons -308 to -208. The first three bands touch, so making one taller means moving
    // its neighbours.
    RectTransform* viewport = StoreScreenRect(panelTransform, "Pages", {0.5f, 0.5f}, {0, 12}, {640, 380});
    auto* viewportImage = viewport->GetGameObject()->AddComponent<Image>();
    viewportImage->SetColor(Color::Clear());  // takes the presses that start a page drag
    parts.pagesContent =
        StoreScreenRect(viewport->GetTransform(), "Content", {0.5f, 0.5f}, {0, 0}, {640, 380});
    // Goes on the viewport, whose clear image takes the press, but is given the child Content to
    // work on.
    parts.dragPanel = viewport->GetGameObject()->AddComponent<StoreDragPanel>();
    parts.dragPanel->content = parts.pagesContent;
    parts.dots = StoreScreenRect(panelTransform, "Dots", {0.5f, 0.5f}, {0, -190}, {300, 24});

    Text* price = nullptr;
    Button* unlock = StoreScreenButton(panelTransform, "RandomUnlock", "", {0.5f, 0.5f}, {-90, -258},
                                       {380, 100}, kStoreUnlock, &price);
    // Makes room for the coin centred at -140: the caption, by default 360 wide and centred,
    // becomes 300 wide and spans -120 to 180.
    price->GetRectTransform()->SetAnchoredPosition({30, 0});
    price->GetRectTransform()->SetSizeDelta({300, 80});
    StoreCoinIcon(unlock->GetTransform(), {-140, 0}, 56);
    unlock->OnClick.Add([controller] { controller->RandomUnlock(); });
    parts.randomUnlockButton = unlock->GetGameObject();
    parts.randomUnlockPrice = price;
    Text* getCoins = nullptr;
    // Spans 130 to 320 across, which leaves 30 units to the unlock button, whose right edge is at
    // 100.
    Button* coinsButton = StoreScreenButton(panelTransform, "GetCoins", "", {0.5f, 0.5f}, {225, -258},
                                            {190, 100}, kStoreSky, &getCoins);
    coinsButton->OnClick.Add([controller] { controller->GetCoins(); });
    parts.getCoinsLabel = getCoins;

    // Top corners: coins and the close button.
    Image* coinPanel = StoreScreenPanel(safeArea, "CoinPanel", {0, 1}, {150, -80}, {250, 84}, kStoreDark, 42);
    // Within the panel's -125 to 125 the coin takes -111 to -53 and the text box below -50 to 110.
    StoreCoinIcon(coinPanel->GetTransform(), {-82, 0}, 58);
    parts.coinText =
        StoreScreenLabel(coinPanel->GetTransform(), "Coins", "0", 38, Color::White(), {30, 0}, {160, 70});
    parts.coinPanel = coinPanel->GetGameObject();
    // Anchored to the top right corner, so both offsets are negative; at 80 in, half of 96 leaves
    // a margin of 32 to each edge.
    Button* close = StoreScreenButton(safeArea, "Close", "X", {1, 1}, {-80, -80}, {96, 96}, kStoreClose);
    close->OnClick.Add([controller] { controller->CloseStore(); });
    parts.closeButton = close->GetGameObject();

    // `parts` is moved from here and must not be used afterwards. The animation gets the same two
    // constants that placed the panel and the preview, so a change to them reaches both.
    controller->SetParts(std::move(parts),
                         StoreAnimationConfig::CreateDefault(kPanelPosition, kPreviewPosition));
    // The store starts hidden. Only the canvas is switched off; the root that carries the
    // controller stays active.
    canvasObject->SetActive(false);
    return controller;
}

}  // namespace mm::Orvane

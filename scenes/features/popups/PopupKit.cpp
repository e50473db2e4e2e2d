/*
 * Shared building blocks for popups. MakeFrame lays out the holder, shade, card and ribbon, and
 * BeginFrame is the same with the holder switched off so that components can be added before
 * anything wakes. The button helpers build on one another: MakeCloseButton uses MakeTapButton, and
 * the icon and cost helpers rearrange the label that ButtonLabel finds. Sizes and offsets are
 * canvas units.
 */
#include "scenes/features/popups/PopupKit.h"

#include "engine/core/GameObject.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "src/features/shop/UICurrencyIcon.h"
#include "src/sound/SoundManagerExtension.h"

#include <algorithm>

namespace mm {

// Returns with the holder active. The shade is created before the card, which keeps it behind, and
// the ribbon and title are children of the card, so they move with it.
PopupFrame PopupKit::MakeFrame(Transform* canvasRoot, const std::string& name, glm::vec2 size,
                               const Color& ribbon) {
    PopupFrame frame;
    RectTransform* holder = MakeStretched(canvasRoot, name);
    holder->SetSafeArea(true);
    frame.holder = holder->GetGameObject();

    RectTransform* root = MakeStretched(holder->GetTransform(), "Root");
    frame.root = root->GetGameObject();
    // The shade reaches past the safe area so a notch does not show the board undimmed.
    Image* shade = MakeShade(root->GetTransform(), "Shade");
    // The root is stretched over the safe area, so this is extra height added to it and not a
    // height of 400.
    shade->GetComponent<RectTransform>()->SetSizeDelta({0, 400});

    Image* card = MakePanel(root->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, size, Theme::kPanel,
                            Theme::kCorner * 1.5f);
    card->SetBorder(Theme::kPanelEdge, 6);
    card->SetRaycastTarget(true);
    frame.panel = card->GetGameObject();

    Image* band = MakePanel(card->GetTransform(), "Ribbon", {0.5f, 1}, {0, -10}, {size.x * 0.82f, 96}, ribbon,
                            Theme::kCorner);
    band->SetBorder(Theme::kInk.WithAlpha(0.35f), 4);
    frame.title = MakeCaption(band->GetTransform(), "Title", Theme::kTitleSize, Color::White(), {0, 0},
                              {size.x * 0.76f, 84});
    frame.title->SetOutline(3, Theme::kInk.WithAlpha(0.6f));
    return frame;
}

PopupFrame PopupKit::BeginFrame(Transform* canvasRoot, const std::string& name, glm::vec2 size,
                                const Color& ribbon) {
    PopupFrame frame = MakeFrame(canvasRoot, name, size, ribbon);
    // The caller has to activate the holder again, through Attach or by hand, or the popup's
    // components never wake.
    frame.holder->SetActive(false);
    return frame;
}

Button* PopupKit::MakeTapButton(Transform* parent, const std::string& name, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size, const Color& color,
                                std::function<void()> action) {
    Button* button = MakeButton(parent, name, " ", anchor, position, size, color);
    // An empty action is allowed: the press then just plays the sound.
    button->OnClick.Add([action = std::move(action)] {
        SoundManagerExtension::PlayAudioSound(nullptr, AudioEnums::SoundId::TapOnButton);
        if (action) action();
    });
    return button;
}

// Finds the text by the child name "Label", so it depends on MakeButton using that name. The
// result is null if the child or its Text is missing, and the button itself must not be null.
Text* PopupKit::ButtonLabel(Button* button) {
    Transform* label = button->GetTransform()->Find("Label");
    return label ? label->GetGameObject()->GetComponent<Text>() : nullptr;
}

Button* PopupKit::MakeCloseButton(Transform* panel, std::function<void()> action) {
    Button* button =
        MakeTapButton(panel, "Close", {1, 1}, {-20, -20}, {96, 96}, Theme::kCoca, std::move(action));
    Image* face = button->GetComponent<Image>();
    face->SetShape(ImageShape::Circle);
    face->SetBorder(Color::White(), 5);
    if (Text* label = ButtonLabel(button)) {
        label->SetText("X");
        label->SetFontSize(Theme::kTitleSize);
    }
    return button;
}

// The fill lies on a track of the same 300 x 36 size, so the uncovered part of the track shows
// what is left. Pass null for `caption` if the text is not needed.
Image* PopupKit::MakeBar(Transform* parent, const std::string& name, float y, const Color& color,
                         Text** caption) {
    Text* label = MakeCaption(parent, name + "Caption", Theme::kBodySize, Theme::kInk, {-170, y}, {200, 48});
    label->SetAlignment(TextAlign::Left);
    if (caption) *caption = label;
    Image* track = MakePanel(parent, name + "Track", {0.5f, 0.5f}, {90, y}, {300, 36}, Theme::kPanelEdge, 18);
    Image* fill = MakePanel(track->GetTransform(), name, {0.5f, 0.5f}, {0, 0}, {300, 36}, color, 18);
    fill->SetFilled(true);
    fill->SetFillMethod(FillMethod::Horizontal, FillOrigin::Left);
    return fill;
}

// Reads the button's size from SizeDelta, so the button needs a fixed size, not stretched anchors.
// For 420 x 110 the icon is min(56, 55) = 55, centred at -162.5, and the label is 317 wide,
// centred at 35.5. That leaves 12 between them and 16 at the right edge, whatever the icon's size.
void PopupKit::AddLeadingIcon(Button* button, CurrencyEnums::CurrencyId currency) {
    const glm::vec2 size = button->GetComponent<RectTransform>()->SizeDelta();
    const float icon = std::min(56.0f, size.y * 0.5f);
    if (Text* label = ButtonLabel(button)) {
        auto* rect = label->GetComponent<RectTransform>();
        rect->SetAnchoredPosition({icon / 2 + 8, 0});
        rect->SetSizeDelta({size.x - icon - 48, size.y - 20});
        label->SetOverflow(TextOverflow::ShrinkToFit);
    }
    UICurrencyIcon::Create(button->GetTransform(), {-size.x / 2 + icon / 2 + 20, 0}, {icon, icon})
        ->SetCurrency(currency);
}

Text* PopupKit::AddCostLine(Button* button, CurrencyEnums::CurrencyId currency) {
    const glm::vec2 size = button->GetComponent<RectTransform>()->SizeDelta();
    constexpr float kIcon = 34;
    if (Text* label = ButtonLabel(button)) {
        auto* rect = label->GetComponent<RectTransform>();
        rect->SetAnchoredPosition({0, size.y * 0.18f});
        rect->SetSizeDelta({size.x - 24, size.y * 0.45f});
        label->SetOverflow(TextOverflow::ShrinkToFit);
    }
    // Icon and price read as one group a little left of the middle.
    const float y = -size.y * 0.24f;
    const float iconX = -size.x * 0.22f;
    UICurrencyIcon::Create(button->GetTransform(), {iconX, y}, {kIcon, kIcon})->SetCurrency(currency);
    // The price takes the rest of the line, starting 8 after the icon and ending 14 before the
    // button's edge. On a button 260 wide, iconX is -57.2 and the width 148.2, so the text runs
    // from -32.2 to 116 of 130.
    const float width = size.x / 2 - iconX - kIcon / 2 - 22;
    Text* price = MakeCaption(button->GetTransform(), "Price", Theme::kSmallSize, Color::White(),
                              {iconX + kIcon / 2 + 8 + width / 2, y}, {width, kIcon + 2});
    price->SetAlignment(TextAlign::Left);
    price->SetOutline(2, Theme::kInk.WithAlpha(0.5f));
    return price;
}

// `x` counts from the button's left edge, so a large value moves the tag to the right: 330 on a
// button 420 wide lands near its right end. The tag takes no raycasts, which keeps the area under
// it pressable.
Text* PopupKit::MakeCornerTag(Button* button, const std::string& name, const std::string& captionName,
                              float x, float width) {
    Image* tag = MakePanel(button->GetTransform(), name, {0, 1}, {x, -6}, {width, 48}, Theme::kCoca, 24);
    tag->SetBorder(Color::White(), 3);
    tag->SetRaycastTarget(false);
    return MakeCaption(tag->GetTransform(), captionName, Theme::kSmallSize, Color::White(), {0, 0},
                       {width - 10, 40});
}

}  // namespace mm

/*
 * Builds the row of equipment icons and the two components behind it on one inactive holder, then
 * activates the holder once both have their data. The manager gets the equipment table from the
 * current game data; the view gets the icon set, the spacing and MakeIcon as its way to create an
 * icon. MakeIcon leaves the texts empty and turns raycasts off, so its shapes and texts take no
 * presses.
 */
#include "scenes/features/equipment/EquipmentIcons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "src/data/GameData.h"
#include "src/features/equipment/EquipmentManager.h"
#include "src/features/equipment/UIEquipmentManager.h"
#include "src/features/equipment/UIEquipmentPicture.h"

namespace mm {
namespace {

constexpr float kIconSize = 60;
// Eight more than an icon's width, so discs spaced this far apart have a gap of 8 and their
// 64-wide tags one of 4.
constexpr float kOffSetDistance = 68;
// The first icon's centre, from the top left of the safe area: beside the level panel, which
// hangs from the same corner, so a narrower screen never slides the icons onto its bar.
constexpr glm::vec2 kFirstIcon{359, -178};

GameObject* MakeIcon(Transform* grid) {
    Image* disc = MakePanel(grid, "Equipment Icon", kCentre, {0, 0}, {kIconSize, kIconSize}, Theme::kCoin);
    disc->SetShape(ImageShape::Circle);
    disc->SetBorder(Color::White(), 4);
    disc->SetRaycastTarget(false);
    GameObject* icon = disc->GetGameObject();
    icon->AddComponent<UIEquipmentPicture>();
    Text* glyph = MakeLabel(icon->GetTransform(), "Glyph", "", 28, Color::White(), kCentre, {0, 4},
                            {kIconSize - 8, 40});
    glyph->SetFont(Theme::kFontBold);
    glyph->SetOutline(2, Theme::kInk.WithAlpha(0.6f));
    glyph->SetRaycastTarget(false);
    // Centred on the disc's lower edge, so half of its 26 units hang below the rim. The text is a
    // sibling made afterwards, 1 unit smaller on each side.
    Image* tag = MakePanel(icon->GetTransform(), "Tag", kCentre, {0, -kIconSize / 2}, {64, 26},
                           Theme::kNight.WithAlpha(0.85f), 13);
    tag->SetRaycastTarget(false);
    Text* text =
        MakeLabel(icon->GetTransform(), "Text", "", 20, Theme::kSun, kCentre, {0, -kIconSize / 2}, {62, 24});
    text->SetFont(Theme::kFontBold);
    text->SetOverflow(TextOverflow::ShrinkToFit);
    text->SetRaycastTarget(false);
    return icon;
}

}  // namespace

GameObject* BuildEquipment(Transform* hudCanvasRoot, ParticleSystem* fxMultiCoins) {
    RectTransform* holder = MakeStretched(hudCanvasRoot, "Equipment");
    holder->SetSafeArea(true);
    // Inactive while its components are added, so their Awake sees the whole row.
    holder->GetGameObject()->SetActive(false);
    // The grid has no size, so its position is the centre of an icon placed at {0, 0}. That icon's
    // left edge is at 329, 11 past the level panel's right edge at 318.
    RectTransform* grid =
        MakeRect(holder->GetTransform(), "Equipment Grid", {0, 1}, {0, 1}, kFirstIcon, {0, 0});

    const GameData& data = GameData::Current();
    auto* manager = holder->GetGameObject()->AddComponent<EquipmentManager>();
    // Passes the address of the table, so the game data has to stay alive while the manager uses
    // it.
    manager->SetData(&data.Equipment, data.EquipmentMultiRewardCoins);

    UIEquipmentManager::Parts parts;
    parts.IconData = data.EquipmentIcons;
    parts._EquipmentPrefab = MakeIcon;
    parts._EquipmentTransformGrid = grid->GetTransform();
    parts._OffSetDistance = kOffSetDistance;
    parts.FxMultiCoins = fxMultiCoins;
    holder->GetGameObject()->AddComponent<UIEquipmentManager>()->SetParts(std::move(parts));
    holder->GetGameObject()->SetActive(true);
    return holder->GetGameObject();
}

}  // namespace mm

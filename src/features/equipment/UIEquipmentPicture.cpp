/*
 * Turns a picture key into a colour and glyph by searching a fixed table, then applies them to
 * whichever of the image and glyph text exist.
 */
#include "src/features/equipment/UIEquipmentPicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <string_view>

namespace mm {
namespace {

struct Look {
    std::string_view key;
    Color color;
    const char* glyph;
};

// Keys are compared whole and case-sensitively, so a new picture needs a row with exactly its key.
constexpr std::array kLooks = {
    Look{"icon_equipment_increase_earn_coins", Color::Hex(0xF5C542), "$"},
    Look{"icon_equipment_discount_buy", Color::Hex(0x4CC26B), "%"},
    Look{"icon_equipment_multi_reward_coins", Color::Hex(0xF28C28), "2x"},
    Look{"icon_equipment_flightmulti_reward_coins", Color::Hex(0x55A8F0), "^"},
};

}  // namespace

void UIEquipmentPicture::SetPicture(const Picture& picture) {
    // Kept even when the key is unknown, so GetPicture returns what was asked for, not what is
    // drawn.
    _Picture = picture;
    const Look* look = nullptr;
    for (const Look& candidate : kLooks)
        if (candidate.key == picture) look = &candidate;
    if (!look) return;  // an unknown key keeps the template's look
    if (auto* image = GetComponent<Image>()) image->SetColor(look->color);
    if (Transform* glyph = GetTransform()->Find("Glyph"))
        if (auto* text = glyph->GetGameObject()->GetComponent<Text>()) text->SetText(look->glyph);
}

}  // namespace mm

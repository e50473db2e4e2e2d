#pragma once
// Icons: the game's small pictures drawn as signed-distance shapes and flat triangles in the 2D
// batch — no textures, so a screen full of them stays one draw call and sharp at any size.

#include "engine/render/Batch2D.h"

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace mm {

enum class IconKind { Coin, Diamond, Star, Experience, Lightning, Gift, Coca, Lock, Ad };

// Draws `kind` centred on `center`, fitting a `size` x `size` square of pass units; `alpha`
// fades the whole icon (flying icons, disabled buttons).
void DrawIcon(Batch2D& batch, IconKind kind, glm::vec2 center, float size, float alpha = 1);

// The icon behind a picture key of the data tables ("icon_coin", "icon_speed_up", ...).
std::optional<IconKind> IconKindForKey(std::string_view key);

}  // namespace mm

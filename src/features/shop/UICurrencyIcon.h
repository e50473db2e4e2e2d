#pragma once
// UICurrencyIcon: the small icon beside a price (coin, diamond, coca, advert, padlock), drawn
// from shapes after the picture key the currency table gives.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/CurrencyEnums.h"
#include "src/data/Picture.h"

#include <glm/vec2.hpp>

namespace mm {

class Image;
class Text;
class Transform;

class UICurrencyIcon : public Component {
public:
    // An icon of `size` centred at `position` in `parent`.
    static UICurrencyIcon* Create(Transform* parent, glm::vec2 position, glm::vec2 size);

    void SetCurrency(CurrencyEnums::CurrencyId id);
    // The picture key shown ("icon_coin", ...); empty before the first SetCurrency.
    const Picture& PictureKey() const { return _PictureKey; }

    bool WantsUpdate() const override { return false; }

private:
    void Paint(const Picture& key);

    Ref<Image> _Face;
    Ref<Image> _Shackle;
    Ref<Text> _Glyph;
    Picture _PictureKey;
};

}  // namespace mm

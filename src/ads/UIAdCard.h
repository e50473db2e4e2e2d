#pragma once
// UIAdCard: draws the house networks' advertisements. The full-screen card shows a car driving
// to and fro past the parking bays, the headline of what it promotes, a countdown with its bar,
// and a close control that appears once the card may close; the Partner brand (the second
// network's stand-in) wears its own colours. The banner and the medium rectangle sit where their
// view was placed, over the game. It is the AdServices card presenter while it exists.
// A card promotes another part of the game than the one being played: each scene names its part
// as it is built, and of the two other parts the Garage brand shows the first, Partner the second.
// Headline and picture follow the part promoted; a banner or medium rectangle already on screen
// when the scene changes turns to the new scene's promotion.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/AdCardPresenter.h"
#include "engine/ui/Canvas.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mm {

class GameObject;
class Image;
class RectTransform;
class Text;

// The parts of the game a house advertisement may promote.
enum class GamePart { Merge, Parking, PathLevels };
inline constexpr size_t kGamePartCount = 3;

class UIAdCard : public Component, public AdCardPresenter {
public:
    // The part the player is in; the scenes set it as they are built (the merge board at start).
    static void SetPlayedPart(GamePart part) { _PlayedPart = part; }
    static GamePart PlayedPart() { return _PlayedPart; }
    // The name of the picture that stands for `part` on the card and the views.
    static std::string_view PictureName(GamePart part);

    struct Parts {
        GameObject* root = nullptr;  // shown while a card is on screen
        Text* countdown = nullptr;
        Image* bar = nullptr;  // filled as the countdown runs
        GameObject* closeButton = nullptr;
        RectTransform* car = nullptr;  // drives along its lane
        Image* panel = nullptr;        // its border wears the brand's colour
        Text* headline = nullptr;
        Text* body = nullptr;
        GameObject* invitation = nullptr;  // the Garage brand's line on where to play
        // The views: each spans its slot with the view's background (an Image) and holds the
        // advertisement itself, a panel in the brand's colour with a Text child "Headline".
        RectTransform* banner = nullptr;
        Image* bannerCreative = nullptr;
        RectTransform* mrec = nullptr;
        Image* mrecCreative = nullptr;
        // One picture per part (by GamePart), of which the promoted one shows.
        using Pictures = std::array<GameObject*, kGamePartCount>;
        Pictures cardPictures{}, bannerPictures{}, mrecPictures{};
    };
    // How far the car drives to each side of its start, in canvas units.
    static constexpr float kCarSwing = 180;

    void SetParts(const Parts& parts);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void ShowCard(const AdCard& card, std::function<void()> onCloseTapped) override;
    void UpdateCard(const AdCardProgress& progress) override;
    void HideCard() override;
    void ShowView(AdFormat format, HouseAdBrand brand, const AdViewPlacement& placement) override;
    void HideView(AdFormat format, HouseAdBrand brand) override;
    // The brand whose view of `format` is on screen, if any.
    std::optional<HouseAdBrand> ShownView(AdFormat format) const;
    // The close control's action.
    void TapClose();

    // The countdown line for a card at `progress`.
    static std::string CountdownText(const AdCard& card, const AdCardProgress& progress);

private:
    using Pictures = std::array<Ref<GameObject>, kGamePartCount>;
    static void ShowPictureOf(const Pictures& pictures, GamePart part);
    // The headline and picture of the view of `format` for its brand's promotion now.
    void ShowPromotion(AdFormat format);
    float ScaleFactor() const;
    // A shown banner takes its strip off the safe area, so the game's own buttons at that edge
    // move clear of it; hiding it gives the strip back.
    void ReserveBannerStrip(float pixels, bool isTop);
    void ReleaseBannerStrip();

    static inline GamePart _PlayedPart = GamePart::Merge;

    Ref<GameObject> _Root;
    Ref<Text> _Countdown;
    Ref<Image> _Bar;
    Ref<GameObject> _CloseButton;
    Ref<RectTransform> _Car;
    Ref<Image> _Panel;
    Ref<Text> _Headline;
    Ref<Text> _Body;
    Ref<GameObject> _Invitation;
    Ref<RectTransform> _Banner, _MRec;
    Ref<Image> _BannerCreative, _MRecCreative;
    Pictures _CardPictures, _BannerPictures, _MRecPictures;
    GamePart _ViewsPlayedPart = GamePart::Merge;  // the played part the views promote against
    std::optional<HouseAdBrand> _BannerBrand, _MRecBrand;
    bool _ReservedStrip = false;
    float _CarStartX = 0;
    float _ShownSeconds = 0;
    AdCard _Card;
    std::function<void()> _OnCloseTapped;
};

}  // namespace mm

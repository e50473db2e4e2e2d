/*
 * Draws flags from flat rectangles and discs, without textures. ShowLanguageFlag removes the
 * former flag, makes an inset "Flag" child with a thin edge, and lets Draw choose the design from
 * the code after "flag_". All pieces go through Part, which places them by fractions of the flag;
 * discs and diagonals also measure the flag once, while drawing. Later pieces lie over earlier
 * ones, so the order of calls is the order of layers.
 */
#include "scenes/features/settings/LanguageFlags.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <cmath>

#include <string_view>

namespace mm {
namespace {

constexpr Color kRed = Color::Hex(0xD62A35);
constexpr Color kBlue = Color::Hex(0x1F4AA8);
constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kGold = Color::Hex(0xF7C600);
constexpr Color kBlack = Color::Hex(0x202020);
// The thin frame every flag wears, so white stripes and fields stay visible on white buttons.
constexpr Color kEdge = Color::Hex(0x8A93A6);
constexpr float kEdgeWidth = 3;

// A part spanning [min, max] of the flag (0..1 each way).
Image* Part(Transform* flag, glm::vec2 min, glm::vec2 max, const Color& color,
            ImageShape shape = ImageShape::None) {
    // With `min` equal to `max` the part has no size of its own, and the caller must set one, as
    // Disc and Diagonal do.
    GameObject* object = GameObject::Create("Part", flag);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0, 0});
    Image* image = object->AddComponent<Image>();
    image->SetColor(color);
    image->SetShape(shape);
    // Lets taps through to the button that wears the flag.
    image->SetRaycastTarget(false);
    return image;
}

// Colours run left to right or top to bottom. Anchors count y from the bottom, so horizontal
// stripes are flipped: i = 0 covers y from 2/3 to 1.
void Stripes(Transform* flag, bool isVertical, const Color& a, const Color& b, const Color& c) {
    const Color colors[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const float from = i / 3.0f;
        const float to = (i + 1) / 3.0f;
        if (isVertical)
            Part(flag, {from, 0}, {to, 1}, colors[i]);
        else
            Part(flag, {0, 1 - to}, {1, 1 - from}, colors[i]);
    }
}

// A disc of `size` (fraction of the flag's height) centred at `centre`, kept round.
void Disc(Transform* flag, glm::vec2 centre, float size, const Color& color) {
    Image* disc = Part(flag, centre, centre, color, ImageShape::Circle);
    RectTransform* rect = disc->GetComponent<RectTransform>();
    // Read from the live rect, so the flag needs its parent and inset before drawing. On a 94 unit
    // high flag, size 0.6 gives a disc 56.4 units across.
    const float height = flag->GetGameObject()->GetComponent<RectTransform>()->Size().y;
    rect->SetSizeDelta({height * size, height * size});
}

// A bar of `thickness` units from corner to corner, rising or falling.
void Diagonal(Transform* flag, float thickness, const Color& color, bool isRising) {
    const glm::vec2 size = flag->GetGameObject()->GetComponent<RectTransform>()->Size();
    Image* bar = Part(flag, {0.5f, 0.5f}, {0.5f, 0.5f}, color);
    bar->GetComponent<RectTransform>()->SetSizeDelta(
        {glm::length(size) - thickness, thickness});  // ends kept inside the corners
    // The angle follows the flag's proportions: 148 x 94 gives about 32.4 degrees.
    const float degrees = glm::degrees(std::atan2(size.y, size.x));
    bar->GetTransform()->SetLocalEulerAngles({0, 0, isRising ? degrees : -degrees});
}

// Returns false for an unknown code before any part is made, so the caller can drop the flag.
bool Draw(Transform* flag, std::string_view code) {
    if (code == "en") {
        Part(flag, {0, 0}, {1, 1}, kBlue);
        const float height = flag->GetGameObject()->GetComponent<RectTransform>()->Size().y;
        // Layers from the back: wide white diagonals, thin red ones, the white cross, then the
        // narrower red cross, which leaves a white rim.
        for (bool isRising : {true, false}) Diagonal(flag, height * 0.2f, kWhite, isRising);
        for (bool isRising : {true, false}) Diagonal(flag, height * 0.07f, kRed, isRising);
        Part(flag, {0, 0.36f}, {1, 0.64f}, kWhite);
        Part(flag, {0.4f, 0}, {0.6f, 1}, kWhite);
        Part(flag, {0, 0.42f}, {1, 0.58f}, kRed);
        Part(flag, {0.45f, 0}, {0.55f, 1}, kRed);
    } else if (code == "fr") {
        Stripes(flag, true, kBlue, kWhite, kRed);
    } else if (code == "de") {
        Stripes(flag, false, kBlack, kRed, kGold);
    } else if (code == "ru") {
        Stripes(flag, false, kWhite, kBlue, kRed);
    } else if (code == "zh-CHS") {
        Part(flag, {0, 0}, {1, 1}, kRed);
        Disc(flag, {0.22f, 0.7f}, 0.34f, kGold);
        for (glm::vec2 at : {glm::vec2{0.4f, 0.88f}, {0.46f, 0.72f}, {0.46f, 0.52f}, {0.4f, 0.36f}})
            Disc(flag, at, 0.11f, kGold);
    } else if (code == "ja") {
        Part(flag, {0, 0}, {1, 1}, kWhite);
        Disc(flag, {0.5f, 0.5f}, 0.6f, kRed);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void ShowLanguageFlag(GameObject* target, const Picture& picture, float inset) {
    if (!target) return;
    Transform* parent = target->GetTransform();
    // Hidden and renamed before Destroy, so that an old flag which lingers until destruction is
    // neither drawn nor found by the next Find("Flag").
    if (Transform* old = parent->Find("Flag")) {
        old->GetGameObject()->SetActive(false);
        old->GetGameObject()->SetName("Old Flag");
        GameObject::Destroy(old->GetGameObject());
    }
    constexpr std::string_view kPrefix = "flag_";
    // The old flag is already gone by now, so a key without the prefix leaves the target bare.
    if (!picture.starts_with(kPrefix)) return;
    GameObject* flag = GameObject::Create("Flag", parent);
    auto* rect = flag->AddComponent<RectTransform>();
    rect->StretchToParent();
    rect->SetSizeDelta({-2 * inset, -2 * inset});
    // Reaches 3 units past the flag on each side, and is made before Draw so that it lies
    // underneath.
    Part(flag->GetTransform(), {0, 0}, {1, 1}, kEdge)
        ->GetRectTransform()
        ->SetSizeDelta(glm::vec2(2 * kEdgeWidth));
    // Destroying the whole flag also takes away the edge made above.
    if (!Draw(flag->GetTransform(), std::string_view(picture).substr(kPrefix.size())))
        GameObject::Destroy(flag);
}

}  // namespace mm

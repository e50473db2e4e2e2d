/*
 * Draws each icon as a stack of simple shapes, back to front, so a later shape covers the earlier
 * ones. DrawIcon wraps the batch, centre, half size and opacity in a Painter and hands it to the
 * one function that matches the kind. Those functions work in icon units, where the centre is 0
 * and the square's edges lie at -1 and 1, and Painter turns these into pass units and applies the
 * fade. IconKindForKey stands apart: it only maps a text key to a kind, for the caller to draw.
 */
#include "src/art/Icons.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace mm {

namespace {

constexpr Color kOutline = Color::Hex(0x27344F);

// Holds the batch by reference, so a Painter must not outlive the DrawIcon call that makes it.
struct Painter {
    Batch2D& batch;
    glm::vec2 c;
    float r;  // half the icon's size
    float alpha;

    // Multiplies the colour's own alpha instead of replacing it, so a see-through colour keeps its
    // proportion: 0.8 at an icon alpha of 0.5 becomes 0.4. Colours given straight to the batch
    // must pass through here, or that part would not fade with the rest.
    Color A(const Color& color) const { return color.WithAlpha(color.a * alpha); }
    glm::vec2 At(float x, float y) const { return c + glm::vec2(x, y) * r; }
    // `border01` is a fraction of the half size, so outlines thicken with the icon: 0.12 at size
    // 64 gives 3.84 units. Left out, the border has no width.
    ShapeStyle Fill(const Color& bottom, const Color& top, const Color& border = Color::Clear(),
                    float border01 = 0) const {
        ShapeStyle style;
        style.fill = CornerColors::Vertical(A(bottom), A(top));
        style.borderColor = A(border);
        style.borderWidth = border01 * r;
        return style;
    }
    // The position and the extents share one unit, half the icon, so a width of 2 spans the whole
    // square. At size 64 a width of 1.5 comes to 48 units.
    Rect Box(float x, float y, float w, float h) const {
        return Rect::FromCenter(At(x, y), glm::vec2(w, h) * r);
    }

    // Flat-coloured triangles given in icon units; several shapes in one batch command.
    struct Tri {
        glm::vec2 a, b, c;
        Color color;
    };
    // Corners are not shared between triangles, since each carries its triangle's flat colour and
    // a shared one could hold only one of two. Triangles keep their order in the list, so outlines
    // must come first. The 16-bit indices limit a call to 65536 vertices, far above the few dozen
    // used here.
    void Triangles(std::span<const Tri> tris) const {
        std::vector<Vertex2D> vertices;
        std::vector<uint16_t> indices;
        for (const Tri& t : tris)
            for (glm::vec2 p : {t.a, t.b, t.c}) {
                indices.push_back(static_cast<uint16_t>(vertices.size()));
                vertices.push_back({glm::vec3(At(p.x, p.y), 0), {0.5f, 0.5f}, A(t.color)});
            }
        batch.DrawTriangles(vertices, indices);
    }
};

void Coin(const Painter& p) {
    p.batch.DrawCircle(p.c, p.r * 0.95f,
                       p.Fill(Color::Hex(0xF0A800), Color::Hex(0xFFE066), Color::Hex(0xB8860B), 0.12f));
    p.batch.DrawRing(p.c, p.r * 0.66f, p.r * 0.08f, p.Fill(Color::Hex(0xD99A00), Color::Hex(0xE8B000)));
    // The star's radius of 0.4 leaves a gap to the ring around it, whose radius is 0.66.
    p.batch.DrawStar(p.c, p.r * 0.4f, 5, 0.5f, p.Fill(Color::Hex(0xFFF3B0), Color::Hex(0xFFFFFF)));
}

void Diamond(const Painter& p) {
    const glm::vec2 tl{-0.45f, 0.5f}, tr{0.45f, 0.5f}, gl{-0.92f, 0.12f}, gr{0.92f, 0.12f}, ml{-0.3f, 0.12f},
        mr{0.3f, 0.12f}, tip{0, -0.88f};
    // Scales about the icon's centre and then moves down by 0.02, so `tl` at (-0.45, 0.5) becomes
    // (-0.513, 0.55). Only the part beyond the facets stays visible as the outline.
    auto grow = [](glm::vec2 v) { return v * 1.14f + glm::vec2(0, -0.02f); };
    // The three outline triangles fan from the tip and cover the whole five-cornered silhouette.
    // The seven facets share the points named above, so moving one point reshapes its neighbours
    // and the outline together without opening a gap.
    const Painter::Tri tris[] = {
        // Outline: the silhouette a little larger, drawn first.
        {grow(gl), grow(tl), grow(tip), kOutline},
        {grow(tl), grow(tr), grow(tip), kOutline},
        {grow(tr), grow(gr), grow(tip), kOutline},
        // Crown and pavilion facets, lit from the upper left.
        {gl, tl, ml, Color::Hex(0x9BEFFF)},
        {tl, tr, mr, Color::Hex(0xD6FAFF)},
        {tl, mr, ml, Color::Hex(0xC2F5FF)},
        {tr, gr, mr, Color::Hex(0x55D6F0)},
        {gl, ml, tip, Color::Hex(0x47C4E6)},
        {ml, mr, tip, Color::Hex(0x2FA8D8)},
        {mr, gr, tip, Color::Hex(0x1C84BC)},
    };
    p.Triangles(tris);
    p.batch.DrawStar(p.At(0.5f, 0.62f), p.r * 0.26f, 4, 0.3f, p.Fill(Color::White(), Color::White()));
}

void Star(const Painter& p) {
    // Both stars use the same lowered centre; change the offset in both, or the highlight slips
    // off the middle.
    p.batch.DrawStar(p.c - glm::vec2(0, p.r * 0.04f), p.r, 5, 0.5f,
                     p.Fill(Color::Hex(0xFFB000), Color::Hex(0xFFE45C), Color::Hex(0xC77800), 0.11f));
    p.batch.DrawStar(p.c - glm::vec2(0, p.r * 0.04f), p.r * 0.45f, 5, 0.5f,
                     p.Fill(Color::Hex(0xFFE98A), Color::Hex(0xFFF6CC)));
}

void Experience(const Painter& p) {
    p.batch.DrawCircle(p.c, p.r * 0.95f, p.Fill(Color::Hex(0x3E5BEA), Color::Hex(0x7C93FF), kOutline, 0.1f));
    p.batch.DrawStar(p.c - glm::vec2(0, p.r * 0.03f), p.r * 0.62f, 5, 0.5f,
                     p.Fill(Color::Hex(0xFFD23F), Color::Hex(0xFFF3B0), Color::Hex(0xC77800), 0.06f));
}

void Lightning(const Painter& p) {
    // The points run round the outline, which bends inwards at points 2 and 5. Cutting it along
    // the line between those two leaves an upper and a lower part of two triangles each, which
    // also gives each part its own colour.
    const glm::vec2 pts[6] = {{0.22f, 0.98f},   {-0.52f, -0.06f}, {-0.02f, -0.06f},
                              {-0.26f, -0.98f}, {0.52f, 0.14f},   {0.04f, 0.14f}};
    // Growth is about the icon's centre, so points far from it move more: (0.52, 0.14) goes to
    // (0.603, 0.162), while (-0.02, -0.06) hardly moves. The outline is therefore thicker at the
    // ends than at the inner bends.
    auto grow = [&](int i) { return pts[i] * 1.16f; };
    const Color top = Color::Hex(0xFFE98A), bottom = Color::Hex(0xFFC300);
    const Painter::Tri tris[] = {
        {grow(5), grow(0), grow(1), kOutline}, {grow(5), grow(1), grow(2), kOutline},
        {grow(2), grow(3), grow(4), kOutline}, {grow(2), grow(4), grow(5), kOutline},
        {pts[5], pts[0], pts[1], top},         {pts[5], pts[1], pts[2], top},
        {pts[2], pts[3], pts[4], bottom},      {pts[2], pts[4], pts[5], bottom},
    };
    p.Triangles(tris);
}

void Gift(const Painter& p) {
    const Color gold = Color::Hex(0xFFD23F), goldDark = Color::Hex(0xE0A800);
    p.batch.DrawRoundedRect(p.Box(0, -0.3f, 1.5f, 1.1f), p.r * 0.12f,
                            p.Fill(Color::Hex(0xC7306E), Color::Hex(0xE84A8A), kOutline, 0.08f));
    // The lid spans 0.07 to 0.49 in height and the box reaches up to 0.25, so the lid must come
    // second to hide the box's top edge.
    p.batch.DrawRoundedRect(p.Box(0, 0.28f, 1.75f, 0.42f), p.r * 0.1f,
                            p.Fill(Color::Hex(0xE84A8A), Color::Hex(0xF78BB8), kOutline, 0.08f));
    p.batch.DrawQuad(p.Box(0, -0.3f, 0.32f, 1.02f), CornerColors::Vertical(p.A(goldDark), p.A(gold)));
    p.batch.DrawQuad(p.Box(0, 0.28f, 0.32f, 0.34f), p.A(gold));
    for (float side : {-1.f, 1.f})
        p.batch.DrawRing(p.At(0.3f * side, 0.7f), p.r * 0.26f, p.r * 0.12f,
                         p.Fill(goldDark, gold, kOutline, 0.04f));
    // Drawn last to cover the place where the two loops meet the lid.
    p.batch.DrawCircle(p.At(0, 0.58f), p.r * 0.15f, p.Fill(goldDark, gold, kOutline, 0.04f));
}

void Coca(const Painter& p) {
    p.batch.DrawRoundedRect(p.Box(0, 0, 1.1f, 1.85f), p.r * 0.22f,
                            p.Fill(Color::Hex(0xC0301E), Color::Hex(0xF0643F), kOutline, 0.09f));
    // This strip ends at 0.92, just under the body's top edge at 0.925, so it lies over the body's
    // upper outline.
    p.batch.DrawRoundedRect(p.Box(0, 0.84f, 0.8f, 0.16f), p.r * 0.06f,
                            p.Fill(Color::Hex(0xA9B2C3), Color::Hex(0xE6EBF3)));
    p.batch.DrawRoundedRect(p.Box(0, -0.05f, 1.0f, 0.42f), p.r * 0.2f,
                            p.Fill(Color::Hex(0xF2F2F2), Color::Hex(0xFFFFFF)));
    p.batch.DrawCircle(p.At(0, -0.05f), p.r * 0.13f, p.Fill(Color::Hex(0xC0301E), Color::Hex(0xE8553A)));
}

void Lock(const Painter& p) {
    // The ring goes first because the body, whose top is at 0.225, has to hide its lower part and
    // leave an arch.
    p.batch.DrawRing(p.At(0, 0.3f), p.r * 0.5f, p.r * 0.17f,
                     p.Fill(Color::Hex(0x8E98AA), Color::Hex(0xD5DBE6), kOutline, 0.04f));
    p.batch.DrawRoundedRect(p.Box(0, -0.35f, 1.5f, 1.15f), p.r * 0.16f,
                            p.Fill(Color::Hex(0xE0A800), Color::Hex(0xFFD23F), kOutline, 0.09f));
    p.batch.DrawCircle(p.At(0, -0.25f), p.r * 0.15f, p.Fill(kOutline, kOutline));
    // The slot reaches up to -0.33 and the circle down to -0.4, so the two overlap and read as one
    // keyhole.
    p.batch.DrawQuad(p.Box(0, -0.5f, 0.12f, 0.34f), p.A(kOutline));
}

void Ad(const Painter& p) {
    // Wider than tall: the panel leaves 0.3 free above and below but only 0.05 at the sides.
    p.batch.DrawRoundedRect(p.Box(0, 0, 1.9f, 1.4f), p.r * 0.3f,
                            p.Fill(Color::Hex(0x2E9E4F), Color::Hex(0x5BD67D), kOutline, 0.08f));
    p.batch.DrawPolygon(p.At(0.08f, 0), p.r * 0.42f, 3, p.Fill(Color::White(), Color::White()), -90);
}

}  // namespace

void DrawIcon(Batch2D& batch, IconKind kind, glm::vec2 center, float size, float alpha) {
    Painter p{batch, center, size / 2, alpha};
    // Every kind has a case and there is no default, so a value outside the enum draws nothing. A
    // new kind needs its case here.
    switch (kind) {
        case IconKind::Coin:
            Coin(p);
            break;
        case IconKind::Diamond:
            Diamond(p);
            break;
        case IconKind::Star:
            Star(p);
            break;
        case IconKind::Experience:
            Experience(p);
            break;
        case IconKind::Lightning:
            Lightning(p);
            break;
        case IconKind::Gift:
            Gift(p);
            break;
        case IconKind::Coca:
            Coca(p);
            break;
        case IconKind::Lock:
            Lock(p);
            break;
        case IconKind::Ad:
            Ad(p);
            break;
    }
}

// Names must match exactly, including case. Two keys share the coin, while Star and Experience
// have no key and can only be asked for by kind. An unknown key gives an empty result, which the
// caller has to check before drawing.
std::optional<IconKind> IconKindForKey(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, IconKind>, 8> kKeys{{
        {"icon_coin", IconKind::Coin},
        {"icon_diamond", IconKind::Diamond},
        {"icon_coca", IconKind::Coca},
        {"icon_ads", IconKind::Ad},
        {"icon_lock", IconKind::Lock},
        {"icon_speed_up", IconKind::Lightning},
        {"icon_reward_box", IconKind::Gift},
        {"icon_reward_coins_boost", IconKind::Coin},
    }};
    for (const auto& [name, kind] : kKeys)
        if (name == key) return kind;
    return std::nullopt;
}

}  // namespace mm

/*
 * Turns a car style into one merged mesh. A table row gives the proportions of the body kind, and
 * CarAssembler adds the parts one after the other through a MeshBuilder set up on the caller's
 * mesh. Its constructor first adapts a private copy of the row to the wheel size; the parts then
 * read their places from that copy, mostly through Z for positions along the car and DeckY for the
 * height of the body's top. Parts share the builder's height shading, so the order of calls in
 * Build matters. BuildCarMesh runs the assembler and then scales the finished vertices about the
 * origin.
 */
#include "src/art/CarModel.h"

#include "src/art/MeshBuilder.h"
#include "src/art/VehiclePalette.h"

#include <algorithm>
#include <array>
#include <vector>

namespace mm {

namespace {

using namespace CarFeature;
using P = MeshBuilder::ProfilePoint;

// The proportions of a body kind. Fractions run along the car from the tail (0) to the nose (1).
struct BodyShape {
    // Build units, before kBuildScale is applied. The clearance is the height of the body's
    // underside above the ground.
    float length, width, clearance;
    float frontHeight, rearHeight;  // deck at the nose and at the tail
    // Distances in build units, unlike the cabin, roof and axle values, which are fractions.
    // Changing the length of a body moves its cabin and axles but leaves the nose and tail slopes
    // as long as they were.
    float noseLength, noseDrop;     // the slope from the deck down to the nose
    float tailLength, tailDrop;
    float cabin0, cabin1;            // foot of the cabin (or the open cockpit)
    // The 0 is a switch as well as a height: Build then calls Cockpit instead of Cabin, and the
    // roof fractions go unused.
    float roof0, roof1, roofHeight;  // roofHeight 0 = open top
    float wheelRadius;               // 0 = hovers
    float rearAxle, frontAxle;
    bool hasBed = false, hasCargo = false, hasCage = false;
};

// Indexed by the numeric value of CarBody, so the rows must stay in the order of that enum. The
// three flags at the end of a row may be left out and are then false.
constexpr std::array<BodyShape, 17> kShapes{{
    /* Bubble */ {0.74f, 0.50f, 0.07f, 0.22f, 0.24f, 0.10f, 0.07f, 0.08f, 0.07f, 0.12f, 0.82f, 0.30f, 0.64f,
                  0.50f, 0.095f, 0.20f, 0.80f},
    /* Hatchback */
    {0.86f, 0.48f, 0.07f, 0.22f, 0.26f, 0.16f, 0.05f, 0.03f, 0.04f, 0.04f, 0.68f, 0.07f, 0.50f, 0.45f, 0.10f,
     0.17f, 0.82f},
    /* Van */
    {0.94f, 0.50f, 0.08f, 0.26f, 0.28f, 0.10f, 0.05f, 0.02f, 0.02f, 0.02f, 0.82f, 0.03f, 0.70f, 0.58f, 0.105f,
     0.17f, 0.84f},
    /* Pickup */
    {1.00f, 0.50f, 0.10f, 0.29f, 0.29f, 0.12f, 0.04f, 0.02f, 0.02f, 0.40f, 0.70f, 0.43f, 0.63f, 0.52f, 0.12f,
     0.18f, 0.83f, true},
    /* Roadster */
    {0.88f, 0.48f, 0.06f, 0.18f, 0.21f, 0.20f, 0.05f, 0.06f, 0.04f, 0.30f, 0.60f, 0, 0, 0, 0.10f, 0.18f,
     0.82f},
    /* Coupe */
    {0.92f, 0.48f, 0.06f, 0.19f, 0.23f, 0.20f, 0.05f, 0.08f, 0.03f, 0.18f, 0.66f, 0.28f, 0.52f, 0.37f, 0.10f,
     0.18f, 0.82f},
    /* Wagon */
    {0.98f, 0.48f, 0.07f, 0.21f, 0.25f, 0.16f, 0.05f, 0.03f, 0.03f, 0.04f, 0.70f, 0.05f, 0.56f, 0.42f, 0.10f,
     0.16f, 0.83f},
    /* OffRoader */
    {0.92f, 0.52f, 0.15f, 0.34f, 0.35f, 0.08f, 0.04f, 0.02f, 0.02f, 0.05f, 0.66f, 0.07f, 0.60f, 0.60f, 0.14f,
     0.18f, 0.82f},
    /* Sedan */
    {0.98f, 0.48f, 0.07f, 0.21f, 0.24f, 0.16f, 0.05f, 0.10f, 0.03f, 0.22f, 0.70f, 0.30f, 0.58f, 0.41f, 0.10f,
     0.17f, 0.83f},
    /* Buggy */ {0.80f, 0.50f, 0.13f, 0.23f, 0.27f, 0.14f, 0.05f, 0.04f, 0.04f, 0.30f,
                 0.66f, 0,     0,     0,     0.13f, 0.18f, 0.84f, false, false, true},
    /* Muscle */
    {1.00f, 0.52f, 0.07f, 0.23f, 0.25f, 0.14f, 0.04f, 0.08f, 0.03f, 0.24f, 0.62f, 0.30f, 0.52f, 0.39f, 0.11f,
     0.17f, 0.83f},
    /* Sports */
    {0.95f, 0.50f, 0.05f, 0.15f, 0.21f, 0.25f, 0.06f, 0.06f, 0.04f, 0.24f, 0.64f, 0.30f, 0.52f, 0.33f, 0.10f,
     0.18f, 0.82f},
    /* Race */
    {1.00f, 0.50f, 0.04f, 0.12f, 0.19f, 0.28f, 0.04f, 0.05f, 0.03f, 0.30f, 0.58f, 0.35f, 0.50f, 0.29f, 0.10f,
     0.17f, 0.84f},
    /* Truck */
    {1.00f, 0.52f, 0.10f, 0.31f, 0.29f, 0.06f, 0.04f, 0.01f, 0.01f, 0.68f, 0.94f, 0.70f, 0.91f, 0.62f, 0.105f,
     0.14f, 0.84f, false, true},
    /* Super */
    {1.00f, 0.54f, 0.04f, 0.13f, 0.22f, 0.28f, 0.05f, 0.05f, 0.05f, 0.30f, 0.68f, 0.38f, 0.56f, 0.31f, 0.11f,
     0.17f, 0.83f},
    /* Futuristic */
    {1.00f, 0.52f, 0.05f, 0.11f, 0.24f, 0.36f, 0.04f, 0.04f, 0.06f, 0.28f, 0.72f, 0.36f, 0.58f, 0.33f, 0.10f,
     0.17f, 0.83f},
    /* Hover */
    {1.00f, 0.54f, 0.13f, 0.20f, 0.29f, 0.32f, 0.06f, 0.04f, 0.06f, 0.28f, 0.70f, 0.36f, 0.58f, 0.42f, 0,
     0.20f, 0.80f},
}};

// Everything is built at this size and scaled down once, so wings and bumpers fit kLength.
constexpr float kBuildScale = 0.9f;
// Marks what should read as an opening or bare equipment: cockpit and bed floors, the grille, the
// housing of the roof lamps.
constexpr Color kDark = Color::Hex(0x1F232B);
constexpr Color kCanopy = Color::Hex(0x2A4C8C);
constexpr Color kWindscreen = Color::Hex(0x9AD0FF);
constexpr Color kStripeWhite = Color::Hex(0xFFFFFF);

// Darkens for factors below 1 and leaves alpha alone. Nothing is clamped, so a factor above 1
// could push a channel out of range.
Color Scaled(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

class CarAssembler {
public:
    CarAssembler(const CarStyle& style, Mesh& mesh, MeshDetail detail) : _Style(style), _Build(mesh, detail) {
        _Shape = kShapes[static_cast<size_t>(style.body)];
        // Bigger wheels raise the whole body by most of their extra radius. An OffRoader with
        // wheelScale 1.35 gets 0.14 * 0.35 * 0.9 = 0.044, which takes its clearance from 0.15 to
        // about 0.194. Hovering bodies have radius 0 and so stay where they are.
        float lift = _Shape.wheelRadius * (style.wheelScale - 1) * 0.9f;
        _Shape.clearance += lift;
        _Shape.frontHeight += lift;
        _Shape.rearHeight += lift;
        // An open car must keep exactly 0 here. Adding the lift would make Build give it a cabin.
        if (_Shape.roofHeight > 0) _Shape.roofHeight += lift;
        _Z0 = -_Shape.length / 2;
        _Z1 = _Shape.length / 2;
        _Trim = CarTrimColor(style.trim);
        // Sleek bodies get a thin lip at the nose instead of bumpers. Canopy bodies get a cabin in
        // one colour without a roof panel, which also rules out a roof stripe, rack and sign.
        // Super is sleek but has a normal roof, hence two flags.
        _IsSleek = style.body == CarBody::Race || style.body == CarBody::Super ||
                   style.body == CarBody::Futuristic || style.body == CarBody::Hover;
        _IsCanopy =
            style.body == CarBody::Race || style.body == CarBody::Futuristic || style.body == CarBody::Hover;
    }

    void Build() {
        // The footprint comes before Shade because it lies at the ground, where the shading
        // darkens the most.
        Footprint();
        Shade();
        LowerBody();
        if (_Shape.roofHeight > 0)
            Cabin();
        else
            Cockpit();
        if (_Shape.hasBed) Bed();
        if (_Shape.hasCargo) Cargo();
        if (_Shape.hasCage) Cage();
        Bumpers();
        if (_Style.trim == CarTrim::Chrome || _Style.trim == CarTrim::Gold) Beltline();
        Stripes();
        Extras();
        // Radius 0 would give wheels without any size, so hovering bodies get pads at the same
        // axle positions.
        if (_Shape.wheelRadius > 0)
            Wheels();
        else
            HoverPads();
        // The lamps must keep their full colour, so shading is switched off for good here. Painted
        // parts added after this line would miss their darkening towards the ground.
        _Build.ClearHeightShading();
        Lights();
    }

private:
    // Painted parts darken towards the ground; glowing ones keep their full colour.
    void Shade() { _Build.SetHeightShading(0, 0.3f, 0.5f); }
    // Runs draw with the height shading off and then switches it on again, whatever it was before.
    // It therefore belongs between Shade and the final clear in Build, and calls must not be
    // nested: the inner one would turn shading back on for the rest of the outer one.
    template <typename Draw>
    void Glowing(Draw draw) {
        _Build.ClearHeightShading();
        draw();
        Shade();
    }
    // Turns a table fraction into a position on the Z axis. For the Sedan, 0.98 long, Z(0.22) =
    // -0.49 + 0.2156 = -0.2744.
    float Z(float fraction) const { return _Z0 + fraction * _Shape.length; }
    // Halfway between the nose slope and the windscreen: where scoops and engines sit.
    float HoodMiddle() const { return (_Z1 - _Shape.noseLength + Z(_Shape.cabin1)) / 2; }
    // The top chain of the lower body, tail to nose.
    std::array<glm::vec2, 4> Deck() const {
        // In these points x holds the position along Z and y the height. They must run in rising
        // z, as DeckY searches them in that order. The Sedan gives (-0.49, 0.21), (-0.39, 0.24),
        // (0.33, 0.21), (0.49, 0.16).
        const BodyShape& s = _Shape;
        return {{{_Z0, s.rearHeight - s.tailDrop},
                 {_Z0 + s.tailLength, s.rearHeight},
                 {_Z1 - s.noseLength, s.frontHeight},
                 {_Z1, s.frontHeight - s.noseDrop}}};
    }
    // Height of the body's top at z, interpolated along the deck chain. Parts that stand on the
    // body ask here instead of using frontHeight or rearHeight, so they follow the slopes.
    float DeckY(float z) const {
        auto deck = Deck();
        for (size_t i = 1; i < deck.size(); ++i)
            if (z <= deck[i].x || i + 1 == deck.size()) {
                // The last segment also takes every z beyond the nose, and the clamp holds the end
                // heights outside the body. The lower bound on the divisor avoids a division by
                // zero for a segment without length. On the Sedan z = 0.41 is halfway down the
                // nose: t = 0.08 / 0.16 = 0.5, so the height is 0.21 - 0.025 = 0.185.
                float t =
                    std::clamp((z - deck[i - 1].x) / std::max(deck[i].x - deck[i - 1].x, 1e-4f), 0.f, 1.f);
                return deck[i - 1].y + (deck[i].y - deck[i - 1].y) * t;
            }
        return deck.back().y;
    }
    // The body's sides lean in a little towards the top.
    float HalfWidthAt(float y) const {
        // The lean runs from the underside to the higher end of the deck and takes 0.025 off each
        // side. The Sedan is 0.24 to a side at y = 0.07 and 0.215 at y = 0.24. Trim and side
        // stripes start from this value so that they sit on the leaning surface.
        float top = std::max(_Shape.frontHeight, _Shape.rearHeight);
        float t = std::clamp((y - _Shape.clearance) / std::max(top - _Shape.clearance, 1e-3f), 0.f, 1.f);
        return _Shape.width / 2 - 0.025f * t;
    }
    float DeckTop() const { return std::max(_Shape.frontHeight, _Shape.rearHeight); }

    void Footprint() {
        // A rectangle with its corners cut off, slightly larger than the body so that a dark rim
        // shows around it. The widest body, 0.54, gives 0.60 here and 0.54 after the final
        // scaling.
        float hx = _Shape.width / 2 + 0.03f, hz = _Shape.length / 2 + 0.02f, cut = 0.07f;
        const glm::vec2 outline[8] = {{-hx + cut, -hz}, {hx - cut, -hz}, {hx, -hz + cut}, {hx, hz - cut},
                                      {hx - cut, hz},   {-hx + cut, hz}, {-hx, hz - cut}, {-hx, -hz + cut}};
        _Build.Floor(outline, 0.002f, VehiclePalette::kShadow);
        if (_Style.Has(Underglow)) {
            // The glow lies 0.003 above the shadow so the two don't share a plane. It reaches
            // 0.015 past the body's sides but stops short of the shadow's edge, which leaves the
            // glow framed in dark.
            float gx = _Shape.width / 2 + 0.015f, gz = _Shape.length / 2 - 0.05f;
            const glm::vec2 glow[8] = {{-gx + cut, -gz}, {gx - cut, -gz}, {gx, -gz + cut}, {gx, gz - cut},
                                       {gx - cut, gz},   {-gx + cut, gz}, {-gx, gz - cut}, {-gx, -gz + cut}};
            _Build.Floor(glow, 0.005f, _Style.palette.glow);
        }
    }

    void LowerBody() {
        float c = _Shape.clearance;
        auto deck = Deck();
        // The outline in side view: along the underside from tail to nose, up the front, back over
        // the deck and down the tail. The other slabs in this class list their points in the same
        // turning direction, and a new one should do so too. The underside is pulled in by 0.03 at
        // both ends, which bevels the lower edges.
        std::vector<P> profile = {{_Z0 + 0.03f, c, 0}, {_Z1 - 0.03f, c, 0}, {_Z1, c + 0.03f, 0}};
        for (int i = 3; i >= 0; --i) profile.push_back({deck[i].x, deck[i].y, 0});
        profile.push_back({_Z0, c + 0.03f, 0});
        // Filled in last because the half width depends on the height of each point.
        for (P& p : profile) p.halfWidth = HalfWidthAt(p.y);
        _Build.Slab(profile, _Style.palette.body);
    }

    void Cabin() {
        const BodyShape& s = _Shape;
        float zb0 = Z(s.cabin0), zb1 = Z(s.cabin1), zr0 = Z(s.roof0), zr1 = Z(s.roof1), yr = s.roofHeight;
        // The cabin is narrower at the top than at its foot, so the side windows lean inwards. The
        // foot is sunk 0.01 into the deck to leave no gap on a sloping deck.
        float base = s.width / 2 - 0.035f, top = s.width / 2 - 0.095f;
        const P cabin[4] = {
            {zb0, DeckY(zb0) - 0.01f, base}, {zb1, DeckY(zb1) - 0.01f, base}, {zr1, yr, top}, {zr0, yr, top}};
        _Build.Slab(cabin, _IsCanopy ? kCanopy : VehiclePalette::kGlass);
        if (_IsCanopy) return;
        // The roof panel begins slightly below the top of the glass and is a little wider there,
        // so it caps the glass. Its upper face is at roofHeight + 0.02, the height that Stripes
        // and Extras build on.
        const P roof[4] = {{zr0 - 0.01f, yr - 0.012f, top + 0.012f},
                           {zr1 + 0.008f, yr - 0.012f, top + 0.012f},
                           {zr1 - 0.012f, yr + 0.02f, top},
                           {zr0 + 0.004f, yr + 0.02f, top}};
        _Build.Slab(roof, _Style.palette.roof);
    }

    void Cockpit() {
        // The body isn't cut open. A thin dark plate on the deck passes for the cockpit floor,
        // with the seats standing on it. Its height is taken at the middle of the cockpit because
        // the deck may slope.
        float z0 = Z(_Shape.cabin0), z1 = Z(_Shape.cabin1), y = DeckY((z0 + z1) / 2);
        float length = z1 - z0;
        _Build.Block({0, y + 0.004f, (z0 + z1) / 2}, {_Shape.width - 0.11f, 0.012f, length}, kDark);
        Color seat = Scaled(_Style.palette.accent, 0.8f);
        for (float x : {-0.09f, 0.09f})
            _Build.Block({x, y + 0.04f, z0 + length * 0.3f}, {0.12f, 0.07f, 0.09f}, seat);
        // The windscreen leans back: its upper edge lies 0.05 further towards the tail than its
        // foot.
        _Build.Beam({0, DeckY(z1), z1 + 0.005f}, {0, DeckY(z1) + 0.09f, z1 - 0.045f}, 0.012f,
                    _Shape.width - 0.1f, kWindscreen);
    }

    void Bed() {
        // The bed fills the deck from the tail to just behind the cabin. A Pickup of length 1 has
        // z0 = -0.475 and z1 = -0.1 - 0.015 = -0.115, a bed 0.36 long. It gets two side walls and
        // a tail wall, while the cabin closes the front.
        float z0 = _Z0 + 0.025f, z1 = Z(_Shape.cabin0) - 0.015f, y = DeckY(z0);
        float mid = (z0 + z1) / 2, length = z1 - z0, half = HalfWidthAt(y);
        _Build.Block({0, y + 0.004f, mid}, {2 * half - 0.07f, 0.01f, length}, kDark);
        for (float x : {-(half - 0.018f), half - 0.018f})
            _Build.Block({x, y + 0.025f, mid}, {0.03f, 0.05f, length}, _Style.palette.body);
        _Build.Block({0, y + 0.025f, z0}, {2 * half, 0.05f, 0.03f}, _Style.palette.body);
    }

    void Cargo() {
        // The box is sunk a little into the deck, ends 0.02 behind the cabin and rises 0.06 above
        // its roof. The gap behind the cabin is where Extras stands the exhaust stacks.
        float z0 = _Z0 + 0.01f, z1 = Z(_Shape.cabin0) - 0.02f, y0 = DeckY(z0) - 0.01f,
              y1 = _Shape.roofHeight + 0.06f;
        _Build.Block({0, (y0 + y1) / 2, (z0 + z1) / 2}, {_Shape.width - 0.01f, y1 - y0, z1 - z0},
                     _Style.palette.accent);
        // A frame along the top edges keeps the box from reading as a flat slab.
        for (float x : {-(_Shape.width / 2 - 0.01f), _Shape.width / 2 - 0.01f})
            _Build.Block({x, y1, (z0 + z1) / 2}, {0.022f, 0.022f, z1 - z0}, _Trim);
    }

    void Cage() {
        // Each side has a short upright at the back of the cockpit and a long bar sloping down to
        // its front edge. A cross bar joins the two sides at the top.
        float z0 = Z(_Shape.cabin0), z1 = Z(_Shape.cabin1), y0 = DeckY(z0), top = y0 + 0.17f;
        float x = _Shape.width / 2 - 0.07f;
        Color bar = _Style.palette.accent;
        for (float side : {-x, x}) {
            _Build.Beam({side, y0, z0 + 0.02f}, {side, top, z0 + 0.04f}, 0.02f, 0.02f, bar);
            _Build.Beam({side, top, z0 + 0.04f}, {side, DeckY(z1), z1}, 0.02f, 0.02f, bar);
        }
        _Build.Block({0, top, z0 + 0.04f}, {2 * x + 0.02f, 0.02f, 0.02f}, bar);
    }

    // A bright trim line along each side just under the deck, the mark of the fancier cars.
    void Beltline() {
        // Measured from the lower end of the deck, so the line stays below both deck heights. The
        // small step outwards in x keeps it from sharing a plane with the body's side.
        float y = std::min(_Shape.frontHeight, _Shape.rearHeight) - 0.025f;
        float x = HalfWidthAt(y) + 0.003f;
        for (float side : {-x, x}) _Build.Block({side, y, 0}, {0.008f, 0.014f, _Shape.length - 0.16f}, _Trim);
    }

    void Bumpers() {
        float c = _Shape.clearance;
        if (_IsSleek) {
            _Build.Block({0, c + 0.008f, _Z1 - 0.01f}, {_Shape.width - 0.02f, 0.016f, 0.07f},
                         _Style.palette.accent);
            return;
        }
        for (float z : {_Z0 - 0.012f, _Z1 + 0.012f})
            _Build.Block({0, c + 0.03f, z}, {_Shape.width - 0.03f, 0.035f, 0.03f}, _Trim);
        // The grille needs a nose face more than 0.05 high. The Van has 0.21 - 0.13 = 0.08 and
        // gets one 0.048 high; the Sedan has 0.16 - 0.12 = 0.04 and goes without. Low noses can
        // even give a negative value, which the same test rejects.
        float faceTop = _Shape.frontHeight - _Shape.noseDrop, faceBottom = c + 0.05f;
        if (faceTop - faceBottom > 0.05f)
            _Build.Block({0, (faceTop + faceBottom) / 2, _Z1 + 0.003f},
                         {_Shape.width * 0.34f, (faceTop - faceBottom) * 0.6f, 0.012f}, kDark);
    }

    // Top stripes follow the deck and the roof, never the glass.
    void TopStripe(glm::vec3 a, glm::vec3 b, const Color& color) {
        // Raises the stripe off the painted surface so that the two don't flicker through each
        // other. Both ends get the same lift, which keeps the stripe parallel to the slope.
        glm::vec3 up(0, 0.006f, 0);
        if (_Style.stripe == CarStripe::Twin) {
            for (float x : {-0.05f, 0.05f})
                _Build.Beam(a + up + glm::vec3(x, 0, 0), b + up + glm::vec3(x, 0, 0), 0.008f, 0.04f, color);
        } else {
            _Build.Beam(a + up, b + up, 0.008f, 0.1f, color);
        }
    }

    void Stripes() {
        const Color& accent = _Style.palette.accent;
        switch (_Style.stripe) {
            case CarStripe::None:
                return;
            case CarStripe::Side:
            case CarStripe::Checker: {
                // Side stripes run at half the height between the underside and the lower end of
                // the deck.
                float y = _Shape.clearance +
                          (std::min(_Shape.frontHeight, _Shape.rearHeight) - _Shape.clearance) * 0.5f;
                float x = HalfWidthAt(y) + 0.004f, length = _Shape.length - 0.14f;
                bool isChecker = _Style.stripe == CarStripe::Checker;
                for (float side : {-x, x}) {
                    _Build.Block({side, y, 0}, {0.008f, 0.04f, length}, isChecker ? kStripeWhite : accent);
                    if (!isChecker) continue;
                    // Three accent blocks over the white band, a third of its length apart. On the
                    // Sedan the band is 0.84 long, so they sit at -0.28, 0 and 0.28. The factor
                    // 1.01 moves them slightly further out than the band so they show on top of
                    // it.
                    for (int i = 0; i < 3; ++i)
                        _Build.Block({side * 1.01f, y, -length / 3 + i * length / 3}, {0.008f, 0.04f, 0.06f},
                                     accent);
                }
                return;
            }
            case CarStripe::Twin:
            case CarStripe::Centre: {
                auto deck = Deck();
                // A stripe piece is a straight beam, so it must not span a bend in the deck. The
                // pieces therefore break at the deck's corner points and at the foot of the cabin.
                auto at = [&](float z) { return glm::vec3(0, DeckY(z), z); };
                float zb0 = Z(_Shape.cabin0), zb1 = Z(_Shape.cabin1);
                TopStripe({0, deck[3].y, deck[3].x}, {0, deck[2].y, deck[2].x}, accent);
                // A truck has no bonnet to paint: its nose slope and its cabin foot meet at the
                // same z, 0.44. Behind the cabin the cargo box covers the deck.
                if (_Shape.hasCargo) return;
                TopStripe(at(deck[2].x), at(zb1), accent);
                // Behind the cabin a pickup has its open bed, so the stripe would run across the
                // bed floor.
                if (!_Shape.hasBed) TopStripe(at(zb0), at(std::max(deck[1].x, _Z0 + 0.01f)), accent);
                if (_Shape.roofHeight > 0 && !_IsCanopy) {
                    float y = _Shape.roofHeight + 0.02f;
                    TopStripe({0, y, Z(_Shape.roof1) - 0.012f}, {0, y, Z(_Shape.roof0) + 0.004f}, accent);
                }
                return;
            }
        }
    }

    void Wing(bool isBig) {
        // The wing stands on the tail deck, with its posts sunk 0.01 into it. A big wing is
        // higher, deeper and nearly as wide as the car, and also gets upright plates at both ends.
        float z = _Z0 + 0.06f, y = DeckY(z), rise = isBig ? 0.11f : 0.06f;
        float half = isBig ? _Shape.width / 2 - 0.005f : _Shape.width / 2 - 0.03f,
              depth = isBig ? 0.1f : 0.08f;
        for (float x : {-0.13f, 0.13f})
            _Build.Beam({x, y - 0.01f, z}, {x, y + rise, z - 0.01f}, 0.02f, 0.02f, _Trim);
        float wy = y + rise;
        const P wing[4] = {{z - depth / 2, wy - 0.005f, half},
                           {z + depth / 2, wy + 0.002f, half},
                           {z + depth / 2, wy + 0.016f, half},
                           {z - depth / 2, wy + 0.014f, half}};
        _Build.Slab(wing, _Style.palette.accent);
        if (isBig)
            for (float x : {-half, half})
                _Build.Block({x, wy + 0.01f, z}, {0.012f, 0.06f, depth + 0.01f}, _Trim);
    }

    void Extras() {
        const BodyShape& s = _Shape;
        const CarPalette& palette = _Style.palette;
        // For an open car the roof fractions and height are 0, so these values describe no real
        // roof. Each use below must check for a roof first.
        float zr0 = Z(s.roof0), zr1 = Z(s.roof1), roofTop = s.roofHeight + 0.02f;
        float roofHalf = s.width / 2 - 0.095f;
        // The rack and the sign need a solid roof panel. The light bar and the tanks test the roof
        // height alone, so they would also go on a canopy.
        bool hasRoof = s.roofHeight > 0 && !_IsCanopy;
        // One wing at most: BigWing wins if a style has both flags.
        if (_Style.Has(BigWing))
            Wing(true);
        else if (_Style.Has(Spoiler))
            Wing(false);
        if (_Style.Has(RoofRack) && hasRoof) {
            Color rack = _Style.trim == CarTrim::Plastic ? kDark : _Trim;
            for (float x : {-(roofHalf - 0.015f), roofHalf - 0.015f})
                _Build.Block({x, roofTop + 0.012f, (zr0 + zr1) / 2}, {0.016f, 0.016f, (zr1 - zr0) * 0.9f},
                             rack);
            for (float z : {zr0 + 0.03f, zr1 - 0.03f})
                _Build.Block({0, roofTop + 0.016f, z}, {2 * roofHalf, 0.012f, 0.016f}, rack);
            // Luggage without a RoofRack draws nothing, as this check sits inside the rack's.
            if (_Style.Has(Luggage))
                _Build.Block({0, roofTop + 0.05f, (zr0 + zr1) / 2},
                             {roofHalf * 1.3f, 0.06f, (zr1 - zr0) * 0.55f}, Color::Hex(0x37474F));
        }
        if (_Style.Has(RoofSign) && hasRoof) {
            _Build.Block({0, roofTop + 0.025f, (zr0 + zr1) / 2}, {0.17f, 0.05f, 0.07f}, kStripeWhite);
            _Build.Block({0, roofTop + 0.055f, (zr0 + zr1) / 2}, {0.17f, 0.012f, 0.07f}, palette.accent);
        }
        if (_Style.Has(LightBar) && s.roofHeight > 0) {
            float z = zr1 - 0.03f;
            _Build.Block({0, roofTop + 0.014f, z}, {2 * roofHalf - 0.02f, 0.022f, 0.035f}, kDark);
            // Four lamps spread evenly at -0.75, -0.25, 0.25 and 0.75 of roofHalf, set slightly in
            // front of the dark housing.
            Glowing([&] {
                for (int i = 0; i < 4; ++i)
                    _Build.Block({-roofHalf * 0.75f + i * roofHalf * 0.5f, roofTop + 0.016f, z + 0.018f},
                                 {0.05f, 0.028f, 0.012f}, palette.glow);
            });
        }
        if (_Style.Has(HoodScoop)) {
            // Sits midway along the bonnet. On a Muscle of length 1 the nose slope begins at 0.36
            // and the cabin at 0.12, so zc = 0.24.
            float zc = HoodMiddle(), y = DeckY(zc);
            const P scoop[4] = {{zc - 0.07f, y - 0.01f, 0.07f},
                                {zc + 0.06f, y - 0.01f, 0.07f},
                                {zc + 0.04f, y + 0.03f, 0.06f},
                                {zc - 0.07f, y + 0.035f, 0.06f}};
            _Build.Slab(scoop, Scaled(palette.body, 0.7f));
        }
        if (_Style.Has(Engine)) {
            float zc = HoodMiddle(), y = DeckY(zc);
            _Build.Block({0, y + 0.03f, zc}, {0.17f, 0.07f, 0.15f}, _Trim);
            _Build.Block({0, y + 0.075f, zc}, {0.1f, 0.03f, 0.08f}, kDark);
        }
        if (_Style.Has(Fins))
            for (float x : {-(s.width / 2 - 0.04f), s.width / 2 - 0.04f}) {
                // Each fin is a thin upright triangle, highest at the tail and running out 0.22
                // ahead of it. The last argument of Slab shifts it sideways, since a profile is
                // centred on x = 0.
                float y = DeckY(_Z0 + 0.05f);
                const P fin[3] = {{_Z0 + 0.01f, y - 0.01f, 0.008f},
                                  {_Z0 + 0.22f, y - 0.01f, 0.008f},
                                  {_Z0 + 0.01f, y + 0.09f, 0.008f}};
                _Build.Slab(fin, palette.accent, x);
            }
        if (_Style.Has(Exhaust)) {
            if (s.hasCargo || _Style.Has(Engine)) {
                // Stacks standing up behind the cab, or out of the engine.
                float z = s.hasCargo ? Z(s.cabin0) - 0.008f : HoodMiddle() - 0.02f;
                // Engine pipes stand at 0.11 to clear the block, which reaches 0.085 to each side.
                // A rod is placed by its middle and its length, hence the average of y0 and y1.
                float x = s.hasCargo ? s.width / 2 - 0.03f : 0.11f, y0 = DeckY(z);
                float y1 = s.hasCargo ? s.roofHeight + 0.1f : y0 + 0.12f;
                for (float side : {-x, x})
                    _Build.Rod({side, (y0 + y1) / 2, z}, {0, 1, 0}, 0.017f, y1 - y0, 6, _Trim);
            } else {
                // Otherwise two pipes lie under the tail and stick out 0.04 behind it.
                for (float x : {-0.12f, 0.12f})
                    _Build.Rod({x, s.clearance + 0.025f, _Z0 - 0.01f}, {0, 0, 1}, 0.018f, 0.06f, 6, _Trim);
            }
        }
        if (_Style.Has(Tanks) && s.roofHeight > 0)
            for (float x : {-0.06f, 0.06f})
                _Build.Rod({x, roofTop + 0.03f, (zr0 + zr1) / 2}, {0, 0, 1}, 0.026f, (zr1 - zr0) * 0.6f, 6,
                           palette.glow);
        if (_Style.Has(SpareWheel))
            _Build.Rod({0, (s.clearance + s.rearHeight) / 2 + 0.02f, _Z0 - 0.02f}, {0, 0, 1}, 0.075f, 0.04f,
                       8, VehiclePalette::kTyre);
        if (_Style.Has(Boosters))
            for (float x : {-0.12f, 0.12f}) {
                // The nozzle ends 0.04 behind the tail and the glowing core 0.055 behind it, so
                // the core shows as a bright end piece.
                float y = DeckY(_Z0 + 0.05f) - 0.035f;
                _Build.Rod({x, y, _Z0 + 0.02f}, {0, 0, 1}, 0.036f, 0.12f, 6, _Trim);
                Glowing([&] { _Build.Rod({x, y, _Z0 - 0.045f}, {0, 0, 1}, 0.027f, 0.02f, 6, palette.glow); });
            }
        if (_Style.Has(GlowStrip))
            Glowing([&] {
                float y = s.clearance + 0.02f;
                for (float x : {-(HalfWidthAt(y) + 0.004f), HalfWidthAt(y) + 0.004f})
                    _Build.Block({x, y, 0}, {0.01f, 0.018f, s.length - 0.2f}, palette.glow);
            });
    }

    void Wheels() {
        float x = _Shape.width / 2 - 0.02f;
        std::vector<float> axles = {Z(_Shape.rearAxle), Z(_Shape.frontAxle)};
        // Trucks carry a second rear axle 0.16 of the length ahead of the first, at the fraction
        // 0.30.
        if (_Shape.hasCargo) axles.push_back(Z(_Shape.rearAxle + 0.16f));
        Color hub = _Style.trim == CarTrim::Plastic ? Color::Hex(0x9AA0AA) : _Trim;
        for (float z : axles) {
            bool isRear = z < 0;
            // Buggies get larger wheels at the back: 0.13 * 1.15 = 0.1495 against 0.13 in front.
            // The body isn't lifted for this factor, as the constructor knows wheelScale alone.
            float scale = _Style.wheelScale * (_Style.body == CarBody::Buggy && isRear ? 1.15f : 1.f);
            // The width grows more slowly than the radius and never drops below 0.085. A scale of
            // 1.35 gives 0.085 * 1.215 = 0.103. Using r as the centre height as well puts the tyre
            // exactly on the ground.
            float r = _Shape.wheelRadius * scale, w = 0.085f * std::max(1.f, scale * 0.9f);
            for (float side : {-x, x}) _Build.Wheel({side, r, z}, r, w, VehiclePalette::kTyre, hub);
            // Low bodies get arches, or the far wheels poke through the bonnet as dark blobs.
            float top = 2 * r, deck = DeckY(z);
            // Decided per axle, because the deck slopes. On the Coupe the wheels reach 0.20: in
            // front the deck is at 0.181, so an arch is added, while at the back it is at 0.225
            // and none is needed. Cars with a cage keep their wheels uncovered.
            if (top > deck - 0.01f && !_Shape.hasCage) {
                const P arch[4] = {{z - r - 0.025f, deck - 0.03f, w * 0.6f},
                                   {z + r + 0.025f, deck - 0.03f, w * 0.6f},
                                   {z + r * 0.55f, top + 0.018f, w * 0.55f},
                                   {z - r * 0.55f, top + 0.018f, w * 0.55f}};
                for (float side : {-x, x}) _Build.Slab(arch, _Style.palette.body, side * 0.96f);
            }
        }
    }

    void HoverPads() {
        float x = _Shape.width / 2 - 0.07f;
        for (float z : {Z(_Shape.rearAxle), Z(_Shape.frontAxle)})
            for (float side : {-x, x}) {
                // These numbers work out to a post from 0.05 above the ground to 0.01 inside the
                // body, whatever the clearance. The glowing disc below lies above both the shadow
                // and the underglow.
                _Build.Rod({side, (0.05f + _Shape.clearance) / 2 + 0.005f, z}, {0, 1, 0}, 0.06f,
                           _Shape.clearance - 0.04f, 6, _Trim);
                _Build.Disc({side, 0.006f, z}, 0.1f, 6, _Style.palette.glow);
            }
    }

    void Lights() {
        auto deck = Deck();
        const Color& glow = _Style.palette.glow;
        bool isBand = _Style.Has(GlowStrip);
        // The lamps sit on the slopes, 30 percent of the way up from the nose and 40 percent up
        // from the tail edge. On the Sedan the front pair is at z = 0.442, y = 0.175.
        glm::vec2 front = deck[3] + (deck[2] - deck[3]) * 0.3f, rear = deck[0] + (deck[1] - deck[0]) * 0.4f;
        // A style with GlowStrip gets one light band across each end instead of pairs of lamps.
        if (isBand) {
            _Build.Block({0, front.y, front.x}, {_Shape.width - 0.1f, 0.03f, 0.04f}, glow);
            _Build.Block({0, rear.y, rear.x}, {_Shape.width - 0.1f, 0.03f, 0.03f},
                         VehiclePalette::kTailLight);
            return;
        }
        float x = _Shape.width / 2 - 0.075f;
        for (float side : {-x, x}) {
            _Build.Block({side, front.y, front.x}, {0.085f, 0.032f, 0.045f}, glow);
            _Build.Block({side, rear.y, rear.x}, {0.075f, 0.03f, 0.035f}, VehiclePalette::kTailLight);
        }
    }

    // Held by reference, so the style must outlive the assembler. BuildCarMesh ensures this by
    // using the assembler within a single statement.
    const CarStyle& _Style;
    MeshBuilder _Build;
    // A copy and not a reference to the table, because the constructor adds the wheel lift to it.
    BodyShape _Shape;
    float _Z0 = 0, _Z1 = 0;
    Color _Trim;
    bool _IsSleek = false;
    bool _IsCanopy = false;
};

}  // namespace

std::shared_ptr<Mesh> BuildCarMesh(int level, MeshDetail detail) {
    return BuildCarMesh(CarStyle::ForLevel(level), detail);
}

std::shared_ptr<Mesh> BuildCarMesh(const CarStyle& style, MeshDetail detail) {
    auto mesh = std::make_shared<Mesh>();
    CarAssembler(style, *mesh, detail).Build();
    // Scaling about the origin keeps the car centred and standing on y = 0. It is what makes
    // overhanging parts fit: booster cores on a body of length 1 end at -0.555, which becomes
    // -0.4995, just inside half of kLength. The vertices are edited directly here, past the
    // builder, so the mesh is told about the change afterwards.
    for (MeshVertex& v : mesh->vertices) v.position *= kBuildScale;
    mesh->MarkChanged();
    return mesh;
}

}  // namespace mm

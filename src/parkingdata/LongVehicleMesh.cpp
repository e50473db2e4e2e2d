/*
 * Assembles the meshes of long vehicles from blocks, rods and wheels. BuildLongVehicleMesh creates
 * the mesh and runs a short-lived LongVehicleAssembler on it, whose Build picks the body by the
 * style's kind and adds the parts common to all kinds. The vehicle is centred on x = 0 and z = 0,
 * stands on y = 0 and has its front at +z. Most lengths along z derive from the requested length,
 * while heights are fixed.
 */
#include "src/parkingdata/LongVehicleMesh.h"

#include "src/art/MeshBuilder.h"
#include "src/art/VehiclePalette.h"

namespace mm {

namespace {

constexpr Color kVehicleHub = Color::Hex(0xB8BEC8);
constexpr Color kVehicleHeadLight = Color::Hex(0xFFF4C2);
constexpr Color kVehicleChassis = Color::Hex(0x2B2F38);
constexpr Color kLightBarRed = Color::Hex(0xFF2D2D);
constexpr Color kLightBarBlue = Color::Hex(0x2D7BFF);

// Keeps references to the style and the mesh, so both must outlive it. Build is meant to run once
// per mesh, since each run adds the geometry again.
class LongVehicleAssembler {
public:
    LongVehicleAssembler(const LongVehicleStyle& style, float length, float width, Mesh& mesh)
        : _Style(style), _L(length), _W(width), _Build(mesh) {}

    // The order matters: height shading is a state of the builder that lasts until it is cleared.
    // The shadow is added before it is set and the lights after it is cleared, so they keep their
    // plain colours.
    void Build() {
        Shadow();
        _Build.SetHeightShading(0, 0.35f, 0.55f);
        switch (_Style.kind) {
            case LongVehicleKind::Bus:
                Bus();
                break;
            case LongVehicleKind::BoxTruck:
                CabAndLoad(false);
                break;
            case LongVehicleKind::Tanker:
                CabAndLoad(true);
                break;
            case LongVehicleKind::Limousine:
                Limousine();
                break;
        }
        Wheels();
        _Build.ClearHeightShading();
        Lights();
        if (_Style.hasLightBar) LightBar();
    }

private:
    static constexpr float kClearance = 0.1f;
    static constexpr float kWheelRadius = 0.14f;

    void Shadow() {
        // The outline is a rectangle slightly larger than the body, with its corners cut by 0.08
        // to make eight points. It lies just above the ground plane so that the two do not
        // coincide.
        const float hx = _W / 2 + 0.03f, hz = _L / 2 + 0.02f, cut = 0.08f;
        const glm::vec2 outline[8] = {{-hx + cut, -hz}, {hx - cut, -hz}, {hx, -hz + cut}, {hx, hz - cut},
                                      {hx - cut, hz},   {-hx + cut, hz}, {-hx, hz - cut}, {-hx, -hz + cut}};
        _Build.Floor(outline, 0.002f, VehiclePalette::kShadow);
    }

    void Bus() {
        const float top = 0.78f;
        _Build.Block({0, (kClearance + top) / 2, 0}, {_W, top - kClearance, _L}, _Style.body);
        // A band of windows all round, broken by pillars, and a wide windscreen.
        _Build.Block({0, 0.58f, -0.05f}, {_W + 0.01f, 0.16f, _L - 0.5f}, VehiclePalette::kGlass);
        // Pillars are 0.01 wider than the glass band, so they stand out from it on both sides.
        // With length 3 they sit at z = -1.05, -0.6, -0.15, 0.3 and 0.75.
        for (float z = -_L / 2 + 0.45f; z < _L / 2 - 0.4f; z += 0.45f)
            _Build.Block({0, 0.58f, z}, {_W + 0.02f, 0.17f, 0.05f}, _Style.body);
        _Build.Block({0, 0.52f, _L / 2 - 0.01f}, {_W - 0.1f, 0.3f, 0.04f}, VehiclePalette::kGlass);
        _Build.Block({0, 0.32f, 0}, {_W + 0.012f, 0.07f, _L - 0.1f}, _Style.accent);
        _Build.Block({0, top + 0.02f, 0}, {_W - 0.12f, 0.04f, _L - 0.3f}, _Style.roof);
    }

    // The cab has a fixed length and the load takes what is left. With length 3, the cab starts at
    // z = 0.78 and the load runs from -1.5 to 0.72, which is 2.22 long. The length must be more
    // than cab and gap together, 0.78, or loadLength is not positive.
    void CabAndLoad(bool isTank) {
        const float cabLength = 0.72f, cabTop = 0.62f, gap = 0.06f;
        const float cabBack = _L / 2 - cabLength;
        // The cab: a lower block, a cabin with its windscreen, a roof fairing in the accent colour.
        _Build.Block({0, (kClearance + 0.38f) / 2, cabBack + cabLength / 2},
                     {_W, 0.38f - kClearance, cabLength}, _Style.accent);
        // Centred at half its own depth from cabBack, so its rear is flush with the cab's and the
        // lower block juts out in front of the windscreen.
        _Build.Block({0, (0.38f + cabTop) / 2, cabBack + cabLength * 0.42f},
                     {_W - 0.04f, cabTop - 0.38f, cabLength * 0.84f}, _Style.accent);
        _Build.Block({0, 0.5f, cabBack + cabLength * 0.84f + 0.005f}, {_W - 0.12f, 0.18f, 0.02f},
                     VehiclePalette::kGlass);
        _Build.Block({0, cabTop + 0.03f, cabBack + cabLength * 0.38f}, {_W - 0.1f, 0.06f, cabLength * 0.6f},
                     _Style.roof);
        const float loadFront = cabBack - gap, loadBack = -_L / 2;
        const float loadLength = loadFront - loadBack;
        _Build.Block({0, kClearance + 0.04f, (loadFront + loadBack) / 2}, {_W * 0.7f, 0.08f, loadLength},
                     kVehicleChassis);
        if (isTank) {
            // The tank's centre is one radius above the chassis top at 0.18, so it rests on the
            // chassis. The second rod is a short band 0.01 larger in radius, which keeps it
            // visible around the middle.
            const float radius = _W * 0.42f;
            _Build.Rod({0, kClearance + 0.08f + radius, (loadFront + loadBack) / 2}, {0, 0, 1}, radius,
                       loadLength - 0.04f, 10, _Style.body);
            _Build.Rod({0, kClearance + 0.08f + radius, (loadFront + loadBack) / 2}, {0, 0, 1},
                       radius + 0.01f, 0.08f, 10, _Style.roof);
        } else {
            const float boxTop = 0.86f;
            _Build.Block({0, (kClearance + 0.1f + boxTop) / 2, (loadFront + loadBack) / 2},
                         {_W + 0.02f, boxTop - kClearance - 0.1f, loadLength}, _Style.body);
            _Build.Block({0, boxTop - 0.12f, (loadFront + loadBack) / 2},
                         {_W + 0.03f, 0.08f, loadLength - 0.1f}, _Style.roof);
        }
    }

    void Limousine() {
        const float deck = 0.34f, roof = 0.56f;
        _Build.Block({0, (kClearance + deck) / 2, 0}, {_W, deck - kClearance, _L}, _Style.body);
        // The glass block fills the whole space between deck and roof; the body-coloured pillars
        // below are slightly wider and divide it into windows.
        _Build.Block({0, (deck + roof) / 2, -0.1f}, {_W - 0.1f, roof - deck, _L - 0.9f},
                     VehiclePalette::kGlass);
        _Build.Block({0, roof + 0.02f, -0.1f}, {_W - 0.12f, 0.04f, _L - 0.95f}, _Style.roof);
        for (float z = -_L / 2 + 0.75f; z < _L / 2 - 0.6f; z += 0.55f)
            _Build.Block({0, (deck + roof) / 2, z}, {_W - 0.08f, roof - deck, 0.06f}, _Style.body);
        _Build.Block({0, deck - 0.08f, 0}, {_W + 0.012f, 0.04f, _L - 0.1f}, _Style.accent);
    }

    void Wheels() {
        const float x = _W / 2 - 0.03f;
        // One axle at the front and two at the back: with length 3 they are at z = 1.12, -0.75 and
        // -1.12. The centre height equals the radius, so the wheels touch y = 0.
        for (float z : {_L / 2 - 0.38f, -_L / 2 + 0.75f, -_L / 2 + 0.38f}) {
            for (float side : {-1.f, 1.f})
                _Build.Wheel({side * x, kWheelRadius, z}, kWheelRadius, 0.1f, VehiclePalette::kTyre,
                             kVehicleHub);
        }
    }

    void Lights() {
        const float x = _W / 2 - 0.1f;
        // Each lamp is centred 0.005 beyond the body's end and is 0.02 deep, so 0.015 of it sticks
        // out.
        for (float side : {-1.f, 1.f}) {
            _Build.Block({side * x, 0.24f, _L / 2 + 0.005f}, {0.12f, 0.06f, 0.02f}, kVehicleHeadLight);
            _Build.Block({side * x, 0.24f, -_L / 2 - 0.005f}, {0.12f, 0.06f, 0.02f},
                         VehiclePalette::kTailLight);
        }
    }

    void LightBar() {
        // The bus roof ends at 0.82 and the bar begins at 0.81, so it sits slightly sunk into the
        // roof. Changing a roof height means changing these numbers too.
        const float y = _Style.kind == LongVehicleKind::Bus ? 0.84f : 0.7f;
        const float z = _Style.kind == LongVehicleKind::Bus ? _L / 2 - 0.3f : _L / 2 - 0.4f;
        _Build.Block({-0.12f, y, z}, {0.2f, 0.06f, 0.1f}, kLightBarRed);
        _Build.Block({0.12f, y, z}, {0.2f, 0.06f, 0.1f}, kLightBarBlue);
    }

    const LongVehicleStyle& _Style;
    float _L, _W;
    MeshBuilder _Build;
};

}  // namespace

std::shared_ptr<Mesh> BuildLongVehicleMesh(const LongVehicleStyle& style, float length, float width) {
    auto mesh = std::make_shared<Mesh>();
    LongVehicleAssembler(style, length, width, *mesh).Build();
    // Called after the last part has been added, so the change is marked on the finished geometry.
    mesh->MarkChanged();
    return mesh;
}

}  // namespace mm

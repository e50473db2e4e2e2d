#pragma once
// MeshBuilder: flat-shaded low-poly solids appended to a mesh. Every face gets its own vertices
// and a normal pointing away from the solid's centre, so parts can be given in any winding: the
// triangles are wound counter-clockwise seen from the side their normal points to.
// An optional height shading darkens vertices towards the ground, which gives the parts a rim
// that reads on a plain grey floor.
//
// Art drawn a cell wide on the merge board is built at MeshDetail::Board: the same solids with
// the triangles that view never shows left out (see MeshDetail).

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <span>

namespace mm {

enum class MeshDetail {
    Full,
    // For the board's camera, which looks down on the art at 55 degrees and shows a unit (a cell)
    // about 80 pixels wide on the designed screen: faces turned to the ground, faces turned
    // sideways that are narrower than about a pixel, and the inner faces of wheels are left out;
    // round parts get fewer sides and flat convex ends fan from a corner.
    Board,
    // The same for see-through art on the board, which shows its back faces: it keeps the faces
    // turned to the ground and the wheels' inner faces.
    BoardSeeThrough,
};

class MeshBuilder {
public:
    explicit MeshBuilder(Mesh& mesh, MeshDetail detail = MeshDetail::Full) : _Mesh(mesh), _Detail(detail) {}

    // Vertices at height `bottom` get `bottomFactor` of their colour, at `top` and above all of it.
    void SetHeightShading(float bottom, float top, float bottomFactor);
    void ClearHeightShading() { _IsShaded = false; }

    // A solid between two rings with matching vertices (side quads and two end caps). Caps of
    // convex rings fan from a corner; `isStarShaped` rings (a car's side profile, which may bend
    // in a little) fan from their centre instead.
    void Loft(std::span<const glm::vec3> ringA, std::span<const glm::vec3> ringB, const Color& color,
              bool isStarShaped = false);
    // A convex profile in the YZ plane (y up, z forward) extruded across X; each point carries
    // its own half width, so a cabin can lean inwards at the top. `x` shifts it sideways.
    struct ProfilePoint {
        float z, y, halfWidth;
    };
    void Slab(std::span<const ProfilePoint> profile, const Color& color, float x = 0);
    // Axis-aligned box.
    void Block(const glm::vec3& center, const glm::vec3& size, const Color& color);
    // A bar from `a` to `b` in a plane of constant x, `thickness` across the bar, `width` along X.
    void Beam(const glm::vec3& a, const glm::vec3& b, float thickness, float width, const Color& color);
    // A round bar along `axis` (unit X, Y or Z direction), as a prism of `sides` (fewer at board
    // detail when it is thin).
    void Rod(const glm::vec3& center, const glm::vec3& axis, float radius, float length, int sides,
             const Color& color);
    // A wheel turning about X: a tyre prism and a hub disc on its outer face (the side away
    // from x = 0).
    void Wheel(const glm::vec3& center, float radius, float width, const Color& tyre, const Color& hub);
    // A flat polygon facing +Y.
    void Disc(const glm::vec3& center, float radius, int sides, const Color& color);
    // A flat polygon facing +Y from a convex outline of (x, z) points.
    void Floor(std::span<const glm::vec2> outline, float y, const Color& color);

private:
    enum Caps : int { kStartCap = 1, kEndCap = 2, kBothCaps = kStartCap | kEndCap };
    void Solid(std::span<const glm::vec3> ringA, std::span<const glm::vec3> ringB, const Color& color,
               bool isStarShaped, int caps);
    void Prism(const glm::vec3& center, const glm::vec3& axis, float radius, float length, int sides,
               const Color& color, int caps);
    void Face(std::span<const glm::vec3> polygon, const glm::vec3& inside, const Color& color);
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& inside,
                  const Color& color);
    uint32_t Shade(const Color& color, float y) const;
    bool IsHidden(std::span<const glm::vec3> polygon, const glm::vec3& inside) const;
    int Sides(int sides, float radius) const;

    Mesh& _Mesh;
    MeshDetail _Detail;
    bool _IsShaded = false;
    float _ShadeBottom = 0, _ShadeTop = 1, _ShadeFactor = 1;
};

}  // namespace mm

#pragma once
// Batch2D: the batched 2D pass. Sprites, signed-distance shapes (rounded rectangles with border,
// circles, rings, regular polygons, stars) and text go through one shader with the shape kind
// in each vertex, so a frame of them takes a handful of draw calls. Draws are sorted by sorting
// order (stable: equal orders keep submission order) and cut only where the texture or the clip
// rectangle changes.
//
// Coordinates are those of the pass: screen pixels with the origin at the lower-left corner and
// y up for overlay passes, world units for world-space renderers. Every draw goes through the
// current transform (identity by default).

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace mm {

class Fingerprint;
class RenderDevice;
class Texture;
struct TextStyle;
struct TextLayout;
enum class TextAlign;

// One colour per corner; converts from a single Color for a flat fill.
struct CornerColors {
    Color bottomLeft, bottomRight, topRight, topLeft;

    CornerColors(const Color& c = Color::White()) : bottomLeft(c), bottomRight(c), topRight(c), topLeft(c) {}
    CornerColors(const Color& bl, const Color& br, const Color& tr, const Color& tl)
        : bottomLeft(bl), bottomRight(br), topRight(tr), topLeft(tl) {}
    static CornerColors Vertical(const Color& bottom, const Color& top) { return {bottom, bottom, top, top}; }
    static CornerColors Horizontal(const Color& left, const Color& right) {
        return {left, right, right, left};
    }
};

struct ShapeStyle {
    CornerColors fill = Color::White();
    Color borderColor = Color::Clear();
    float borderWidth = 0;  // drawn inside the shape's outline
    // Share of the shape drawn, clockwise from twelve o'clock (radial progress fills).
    float radialFill = 1;
};

// A vertex for free-form textured triangles (fills, ribbons); no shape.
struct Vertex2D {
    glm::vec3 position;
    glm::vec2 uv;
    Color color;
};

struct BatchStats {
    int drawCalls = 0;
    int triangles = 0;
};

class Batch2D {
public:
    Batch2D();
    ~Batch2D();
    Batch2D(const Batch2D&) = delete;
    Batch2D& operator=(const Batch2D&) = delete;

    // Starts a pass drawn with `viewProjection` into `viewport` (x, y, width, height in target
    // pixels); clip rectangles are given in pass coordinates and mapped to pixels through it.
    // World-space passes test against the depth of the meshes drawn before them.
    void Begin(const glm::mat4& viewProjection, const glm::ivec4& viewport, bool isDepthTest = false);
    // Sorts and submits everything drawn since Begin.
    void End(RenderDevice& device);
    // Ends the pass without drawing it (a frame that looks like the one on screen).
    void Drop() { _IsActive = false; }
    // Everything drawn since Begin, as it would reach the device.
    void AddTo(Fingerprint& fingerprint) const;
    bool IsActive() const { return _IsActive; }

    // State applied to the draws that follow.
    void SetSortingOrder(int order) { _Order = order; }
    int SortingOrder() const { return _Order; }
    void SetTransform(const glm::mat4& transform);
    const glm::mat4& GetTransform() const { return _Transform; }
    // Clip rectangles nest: each one is cut to the one below it.
    void PushClip(const Rect& rect);
    void PopClip();
    const Rect* CurrentClip() const;

    void DrawQuad(const Rect& rect, const CornerColors& color);
    void DrawTexture(const Texture* texture, const Rect& rect, const Rect& uv = {0, 0, 1, 1},
                     const CornerColors& color = Color::White());
    void DrawSprite(const Sprite& sprite, const Rect& rect, const CornerColors& color = Color::White(),
                    bool flipX = false, bool flipY = false);
    // Any quad: corners counter-clockwise from bottom-left.
    void DrawQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], const Color (&colors)[4],
                  const Texture* texture = nullptr);
    void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint16_t> indices,
                       const Texture* texture = nullptr);

    void DrawRoundedRect(const Rect& rect, float radius, const ShapeStyle& style);
    void DrawCircle(glm::vec2 center, float radius, const ShapeStyle& style);
    void DrawRing(glm::vec2 center, float radius, float thickness, const ShapeStyle& style);
    void DrawPolygon(glm::vec2 center, float radius, int sides, const ShapeStyle& style,
                     float rotationDegrees = 0);
    // innerRatio: radius of the inner corners over the outer radius.
    void DrawStar(glm::vec2 center, float radius, int points, float innerRatio, const ShapeStyle& style,
                  float rotationDegrees = 0);

    // Lays `utf8` out in `box` (wrapping at its width when the style wraps, aligned inside it)
    // and draws it; returns the size of the laid-out text.
    glm::vec2 DrawText(std::string_view utf8, const Rect& box, const TextStyle& style);
    // Draws an already laid-out text with its box's top-left corner at `topLeft`.
    void DrawText(const TextLayout& layout, glm::vec2 topLeft, float boxWidth, const TextStyle& style);

    // Counters of the last End().
    const BatchStats& LastStats() const { return _LastStats; }

    // One vertex as the shader reads it.
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec2 local;   // position in the shape's frame, in pass units, centre at 0
        uint32_t color;    // RGBA8
        uint32_t border;   // RGBA8
        glm::vec4 shape;   // half width, half height, corner radius, border width
        glm::vec4 params;  // kind, sides/points, inner ratio or ring thickness, radial fill
    };

private:
    enum class Kind : uint8_t { Texture = 0, Glyph = 1, RoundedRect = 2, Ring = 3, Star = 4, Solid = 5 };
    struct Command {
        int order;
        uint32_t texture;  // device handle; 0 = no texture needed (shapes)
        uint32_t glyphs;   // glyph page handle; 0 = none
        int clip;          // index in _Clips, -1 = none
        uint32_t firstVertex, vertexCount;
        uint32_t firstIndex, indexCount;
    };
    // The share of the pass a texture or fill must cover to be drawn apart from shapes.
    static constexpr float kLargeShare = 0.25f;
    bool CoversMuchOfPass(const Command& c) const;

    void AddShape(Kind kind, glm::vec2 center, glm::vec2 half, float rotationDegrees, const ShapeStyle& style,
                  float radius, float sides, float inner);
    // Appends a command of four vertices (a quad) and returns its vertices.
    Vertex* AddQuadCommand(uint32_t texture, uint32_t glyphs);
    glm::vec3 Apply(glm::vec3 p) const;
    void DrawGlyphs(const TextLayout& layout, glm::vec2 topLeft, float boxWidth, TextAlign align,
                    const Color& color, int dilation);

    bool _IsActive = false;
    int _Order = 0;
    glm::mat4 _Transform{1};
    bool _IsTransformIdentity = true;
    glm::mat4 _ViewProjection{1};
    glm::ivec4 _Viewport{0};
    bool _IsDepthTest = false;
    float _PassPixel = 0;         // one target pixel in pass units, for flat passes
    std::vector<Rect> _Clips;     // every clip used this pass, in target pixels
    std::vector<int> _ClipStack;  // indices into _Clips
    std::vector<Command> _Commands;
    std::vector<Vertex> _Vertices;
    std::vector<uint16_t> _Indices;  // per command, relative to its first vertex
    std::vector<Vertex> _SortedVertices;
    std::vector<uint32_t> _SortedIndices;
    std::vector<glm::vec2> _LineStarts;  // of the text being drawn: pen and baseline
    BatchStats _LastStats;
};

}  // namespace mm

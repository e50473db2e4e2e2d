/*
 * Collects quads, triangles, shapes and text as commands over shared vertex and index buffers, and
 * turns them into few device draws when the pass ends. Begin resets the pass; draw calls then bake
 * the current transform into the vertices and stamp each command with the sorting order and clip
 * in force. End sorts the commands, gathers them in scratch buffers and submits those whenever the
 * next command cannot share the draw. AddTo reads the same recorded buffers, which last until the
 * next Begin.
 */
#include "engine/render/Batch2D.h"

#include "engine/core/Log.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace mm {

namespace {

constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

Batch2D::Batch2D() = default;
Batch2D::~Batch2D() = default;

void Batch2D::Begin(const glm::mat4& viewProjection, const glm::ivec4& viewport, bool isDepthTest) {
    if (_IsActive) Log::Warning("[Render] Batch2D::Begin while a pass is open; the open pass is dropped");
    _IsActive = true;
    _ViewProjection = viewProjection;
    _Viewport = viewport;
    _IsDepthTest = isDepthTest;
    // The bottom row of the matrix shows whether w depends on position. If not, a unit has one
    // size throughout the pass: a view 720 units wide has the scale 2/720, so on a 1440-pixel
    // viewport one pixel is 2 / (2/720 * 1440) = 0.5 units. Zero stands for an unknown pixel size.
    bool isFlat = viewProjection[0][3] == 0 && viewProjection[1][3] == 0 && viewProjection[2][3] == 0;
    _PassPixel = isFlat && viewport.z > 0 ? 2.f / (std::abs(viewProjection[0][0]) * viewport.z) : 0.f;
    _Order = 0;
    SetTransform(glm::mat4(1));
    _Clips.clear();
    _ClipStack.clear();
    _Commands.clear();
    _Vertices.clear();
    _Indices.clear();
}

// Affects later draws only, since vertices are transformed as they are added. The identity flag
// lets Apply skip the product and tells AddShape that _PassPixel holds for its units.
void Batch2D::SetTransform(const glm::mat4& transform) {
    _Transform = transform;
    _IsTransformIdentity = transform == glm::mat4(1);
}

glm::vec3 Batch2D::Apply(glm::vec3 p) const {
    return _IsTransformIdentity ? p : glm::vec3(_Transform * glm::vec4(p, 1));
}

// The rectangle goes through the view-projection but not the current transform. Under a rotated
// view the clip is the upright box around it.
void Batch2D::PushClip(const Rect& rect) {
    // Map the rectangle's corners to target pixels and keep their bounds.
    glm::vec2 low(1e9f), high(-1e9f);
    for (glm::vec2 corner :
         {rect.Min(), rect.Max(), glm::vec2(rect.x, rect.YMax()), glm::vec2(rect.XMax(), rect.y)}) {
        glm::vec4 clip = _ViewProjection * glm::vec4(corner, 0, 1);
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        glm::vec2 pixel =
            glm::vec2(_Viewport.x, _Viewport.y) + (ndc * 0.5f + 0.5f) * glm::vec2(_Viewport.z, _Viewport.w);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // Rounding the edges, not the width, lets rectangles that share an edge still meet: edges at
    // 10.4 and 20.6 become 10 and 21, a width of 11.
    low = glm::round(low);
    high = glm::round(high);
    Rect pixels{low.x, low.y, high.x - low.x, high.y - low.y};
    if (const Rect* parent = CurrentClip()) pixels = Rect::Intersect(pixels, *parent);
    _Clips.push_back(pixels);
    _ClipStack.push_back(static_cast<int>(_Clips.size()) - 1);
}

void Batch2D::PopClip() {
    if (_ClipStack.empty()) {
        Log::Warning("[Render] Batch2D::PopClip without a clip");
        return;
    }
    // Only the stack entry goes; the rectangle stays in _Clips because recorded commands refer to
    // it by index.
    _ClipStack.pop_back();
}

// Given in target pixels, not in the pass coordinates PushClip takes. The pointer aims into
// _Clips, so the next PushClip or Begin can invalidate it.
const Rect* Batch2D::CurrentClip() const {
    return _ClipStack.empty() ? nullptr : &_Clips[_ClipStack.back()];
}

// Callers fill the four vertices before adding anything else: the pointer aims into _Vertices,
// which a later resize may move. The indices stay relative to the command's first vertex until End
// merges them.
Batch2D::Vertex* Batch2D::AddQuadCommand(uint32_t texture, uint32_t glyphs) {
    uint32_t first = static_cast<uint32_t>(_Vertices.size());
    _Commands.push_back({_Order, texture, glyphs, _ClipStack.empty() ? -1 : _ClipStack.back(), first, 4,
                         static_cast<uint32_t>(_Indices.size()), 6});
    _Indices.insert(_Indices.end(), std::begin(kQuadIndices), std::end(kQuadIndices));
    _Vertices.resize(first + 4);
    return &_Vertices[first];
}

void Batch2D::DrawQuad(const Rect& rect, const CornerColors& color) {
    DrawTexture(nullptr, rect, {0, 0, 1, 1}, color);
}

void Batch2D::DrawTexture(const Texture* texture, const Rect& rect, const Rect& uv,
                          const CornerColors& color) {
    const glm::vec3 corners[4] = {{rect.x, rect.y, 0},
                                  {rect.XMax(), rect.y, 0},
                                  {rect.XMax(), rect.YMax(), 0},
                                  {rect.x, rect.YMax(), 0}};
    // v = 0 is the top row of the image, so the bottom corners take the larger v.
    const glm::vec2 uvs[4] = {{uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}, {uv.x, uv.y}};
    const Color colors[4] = {color.bottomLeft, color.bottomRight, color.topRight, color.topLeft};
    DrawQuad(corners, uvs, colors, texture);
}

void Batch2D::DrawSprite(const Sprite& sprite, const Rect& rect, const CornerColors& color, bool flipX,
                         bool flipY) {
    Rect uv = sprite.uv;
    // A flip starts at the far edge with a negative size: x 0.25 and width 0.5 become 0.75 and
    // -0.5, so the left corners sample 0.75 and the right ones 0.25.
    if (flipX) uv = {uv.XMax(), uv.y, -uv.width, uv.height};
    if (flipY) uv = {uv.x, uv.YMax(), uv.width, -uv.height};
    DrawTexture(sprite.texture.get(), rect, uv, color);
}

void Batch2D::DrawQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], const Color (&colors)[4],
                       const Texture* texture) {
    // Untextured quads sample nothing and so join any run.
    glm::vec4 params(float(texture ? Kind::Texture : Kind::Solid), 0, 0, 1);
    Vertex* v = AddQuadCommand(texture ? texture->Handle() : 0, 0);
    for (int i = 0; i < 4; ++i)
        v[i] = {Apply(corners[i]), uvs[i], glm::vec2(0), colors[i].ToRgba8(), 0, glm::vec4(0), params};
}

void Batch2D::DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint16_t> indices,
                            const Texture* texture) {
    if (vertices.empty() || indices.empty()) return;
    uint32_t first = static_cast<uint32_t>(_Vertices.size());
    _Commands.push_back({_Order, texture ? texture->Handle() : 0, 0,
                         _ClipStack.empty() ? -1 : _ClipStack.back(), first,
                         static_cast<uint32_t>(vertices.size()), static_cast<uint32_t>(_Indices.size()),
                         static_cast<uint32_t>(indices.size())});
    glm::vec4 params(float(texture ? Kind::Texture : Kind::Solid), 0, 0, 1);
    for (const Vertex2D& in : vertices)
        _Vertices.push_back(
            {Apply(in.position), in.uv, glm::vec2(0), in.color.ToRgba8(), 0, glm::vec4(0), params});
    // An index past the end falls back to the last vertex (with 3 vertices, 7 becomes 2), so it
    // cannot reach another command's vertices.
    for (uint16_t index : indices)
        _Indices.push_back(std::min<uint16_t>(index, uint16_t(vertices.size() - 1)));
}

// Emits one quad a little larger than the shape, while the vertices carry the true half size. With
// half (100, 50), no transform and a pixel of 1 unit, the quad reaches 100 + 6 + 1 = 107 by 57
// from the centre.
void Batch2D::AddShape(Kind kind, glm::vec2 center, glm::vec2 half, float rotationDegrees,
                       const ShapeStyle& style, float radius, float sides, float inner) {
    // Margin around the outline leaves room for the antialiased edge: a pixel in flat passes,
    // a share of the size where the pixel size is not known (perspective, scaled transforms).
    glm::vec2 margin =
        half + glm::vec2(std::max(half.x, half.y) * 0.06f + (_IsTransformIdentity ? _PassPixel : 0.f));
    float angle = glm::radians(rotationDegrees);
    glm::vec2 axisX(std::cos(angle), std::sin(angle)), axisY(-axisX.y, axisX.x);
    const glm::vec2 locals[4] = {
        {-margin.x, -margin.y}, {margin.x, -margin.y}, {margin.x, margin.y}, {-margin.x, margin.y}};
    const Color* colors[4] = {&style.fill.bottomLeft, &style.fill.bottomRight, &style.fill.topRight,
                              &style.fill.topLeft};
    uint32_t border = style.borderColor.ToRgba8();
    glm::vec4 shape(half.x, half.y, radius, style.borderWidth);
    glm::vec4 params(float(kind), sides, inner, std::clamp(style.radialFill, 0.f, 1.f));
    Vertex* v = AddQuadCommand(0, 0);
    // Rotation and transform change the position only; the local coordinates stay in the shape's
    // own axes, so the outline can be worked out as if it were upright.
    for (int i = 0; i < 4; ++i) {
        glm::vec2 p = center + axisX * locals[i].x + axisY * locals[i].y;
        v[i] = {Apply(glm::vec3(p, 0)), glm::vec2(0), locals[i], colors[i]->ToRgba8(), border, shape, params};
    }
}

void Batch2D::DrawRoundedRect(const Rect& rect, float radius, const ShapeStyle& style) {
    AddShape(Kind::RoundedRect, rect.Center(), rect.Size() / 2.f, 0, style, std::max(0.f, radius), 0, 0);
}

void Batch2D::DrawCircle(glm::vec2 center, float radius, const ShapeStyle& style) {
    AddShape(Kind::RoundedRect, center, glm::vec2(radius), 0, style, radius, 0, 0);
}

void Batch2D::DrawRing(glm::vec2 center, float radius, float thickness, const ShapeStyle& style) {
    AddShape(Kind::Ring, center, glm::vec2(radius), 0, style, radius, 0, std::clamp(thickness, 0.f, radius));
}

void Batch2D::DrawPolygon(glm::vec2 center, float radius, int sides, const ShapeStyle& style,
                          float rotationDegrees) {
    // Fewer than 3 sides become 3. The inner ratio follows from the count: 0.5 for a triangle,
    // about 0.707 for a square.
    sides = std::max(sides, 3);
    // A regular polygon is the star whose inner corners lie on its edges.
    AddShape(Kind::Star, center, glm::vec2(radius), rotationDegrees, style, radius, float(sides),
             std::cos(glm::pi<float>() / sides));
}

void Batch2D::DrawStar(glm::vec2 center, float radius, int points, float innerRatio, const ShapeStyle& style,
                       float rotationDegrees) {
    AddShape(Kind::Star, center, glm::vec2(radius), rotationDegrees, style, radius,
             float(std::max(points, 2)), std::clamp(innerRatio, 0.01f, 1.f));
}

glm::vec2 Batch2D::DrawText(std::string_view utf8, const Rect& box, const TextStyle& style) {
    TextLayout layout = TextLayout::Build(utf8, style, box.width);
    // Text hangs down from `top`, as y grows upwards. In a box from 0 to 100 with a layout 40
    // high, top alignment starts at 100, Middle at 100 - 60 / 2 = 70 and Bottom at 40.
    float top = box.YMax();
    if (style.verticalAlign == TextVerticalAlign::Middle) top = box.YMax() - (box.height - layout.size.y) / 2;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top = box.y + layout.size.y;
    DrawText(layout, {box.x, top}, box.width, style);
    return layout.size;
}

// Draws back to front: shadow, outline, fill. They share one sorting order, and the stable sort in
// End keeps them in this sequence. The shadow is widened like the outline, to match the outlined
// silhouette.
void Batch2D::DrawText(const TextLayout& layout, glm::vec2 topLeft, float boxWidth, const TextStyle& style) {
    if (!layout.font) return;
    if (style.shadowOffset != glm::vec2(0))
        DrawGlyphs(layout, topLeft + style.shadowOffset, boxWidth, style.align, style.shadowColor,
                   style.outlineWidth);
    if (style.outlineWidth > 0)
        DrawGlyphs(layout, topLeft, boxWidth, style.align, style.outlineColor, style.outlineWidth);
    DrawGlyphs(layout, topLeft, boxWidth, style.align, style.color, 0);
}

void Batch2D::DrawGlyphs(const TextLayout& layout, glm::vec2 topLeft, float boxWidth, TextAlign align,
                         const Color& color, int dilation) {
    Font& font = *layout.font;
    uint32_t rgba = color.ToRgba8();
    // Where each line starts: its pen and its baseline, which sits in the middle of the line's
    // spacing.
    _LineStarts.clear();
    float baseline = topLeft.y - font.Ascent() - (layout.lineHeight - font.LineHeight()) / 2;
    for (const TextLine& line : layout.lines) {
        float pen = topLeft.x;
        if (align == TextAlign::Center) pen += (boxWidth - line.width) / 2;
        if (align == TextAlign::Right) pen += boxWidth - line.width;
        _LineStarts.push_back({std::round(pen), std::round(baseline)});
        baseline -= layout.lineHeight;
    }
    for (const PlacedGlyph& glyph : layout.Placed(dilation)) {
        glm::vec2 start = _LineStarts[glyph.line];
        float x0 = start.x + glyph.pen + glyph.offset.x, y1 = start.y + glyph.offset.y;
        float x1 = x0 + glyph.size.x, y0 = y1 - glyph.size.y;
        const Rect& uv = glyph.uv;
        const glm::vec3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        const glm::vec2 uvs[4] = {{uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}, {uv.x, uv.y}};
        // The page goes in the glyph slot and the texture slot stays 0, so text can share a draw
        // with sprites.
        Vertex* v = AddQuadCommand(0, glyph.page);
        for (int k = 0; k < 4; ++k)
            v[k] = {Apply(corners[k]),
                    uvs[k],
                    glm::vec2(0),
                    rgba,
                    0,
                    glm::vec4(0),
                    glm::vec4(float(Kind::Glyph), 0, 0, 1)};
    }
}

// The current transform is not hashed, being already in the vertices. Commands are hashed in their
// present sequence, which End may change by sorting in place.
void Batch2D::AddTo(Fingerprint& fingerprint) const {
    // Plain members only, so no padding byte is hashed.
    static_assert(sizeof(Command) == 8 * 4 && sizeof(Vertex) == 17 * 4 && sizeof(Rect) == 4 * 4);
    fingerprint.Add(_ViewProjection);
    fingerprint.Add(_Viewport);
    fingerprint.Add(_IsDepthTest);
    fingerprint.AddAll(std::span<const Command>(_Commands));
    fingerprint.AddAll(std::span<const Rect>(_Clips));
    fingerprint.AddAll(std::span<const Vertex>(_Vertices));
    fingerprint.AddAll(std::span<const uint16_t>(_Indices));
}

// Measures the bounding box of the vertices in normalised device coordinates, cut to the visible
// range; clip rectangles are not considered. The whole pass has an area of 2 x 2 = 4 there, so the
// limit is 0.25 * 4 = 1: a quad half as wide and half as high as the pass just reaches it.
bool Batch2D::CoversMuchOfPass(const Command& c) const {
    glm::vec2 low(1), high(-1);
    for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i) {
        glm::vec4 clip = _ViewProjection * glm::vec4(_Vertices[i].position, 1);
        glm::vec2 ndc = glm::clamp(glm::vec2(clip) / clip.w, -1.0f, 1.0f);
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    glm::vec2 size = glm::max(high - low, 0.0f);
    return size.x * size.y >= kLargeShare * 4;
}

void Batch2D::End(RenderDevice& device) {
    _IsActive = false;
    _LastStats = {};
    if (_Commands.empty()) return;
    auto byOrder = [](const Command& a, const Command& b) { return a.order < b.order; };
    // Passes mostly draw in order already; sorting them anyway costs a buffer and a merge.
    if (!std::is_sorted(_Commands.begin(), _Commands.end(), byOrder))
        std::stable_sort(_Commands.begin(), _Commands.end(), byOrder);

    bool hasShapes = false, hasLargeFlat = false, hasTextures = false;
    // Submits what has been gathered, then empties it for the next draw. The draw holds bare
    // pointers into the scratch vectors, so the device must be done with them when DrawBatch
    // returns.
    auto flush = [&](uint32_t texture, uint32_t glyphs, int clip) {
        if (_SortedIndices.empty()) return;
        BatchDraw draw;
        draw.vertices = _SortedVertices.data();
        draw.vertexCount = static_cast<uint32_t>(_SortedVertices.size());
        draw.indices = _SortedIndices.data();
        draw.indexCount = static_cast<uint32_t>(_SortedIndices.size());
        draw.texture = texture;
        draw.glyphs = glyphs;
        draw.viewProjection = _ViewProjection;
        draw.isDepthTest = _IsDepthTest;
        draw.hasShapes = hasShapes;
        draw.hasTextures = hasTextures;
        if (clip >= 0) {
            const Rect& r = _Clips[clip];
            draw.scissor = glm::ivec4(int(r.x), int(r.y), int(r.width), int(r.height));
        }
        device.DrawBatch(draw);
        ++_LastStats.drawCalls;
        _LastStats.triangles += static_cast<int>(draw.indexCount / 3);
        _SortedVertices.clear();
        _SortedIndices.clear();
        hasShapes = hasLargeFlat = hasTextures = false;
    };

    uint32_t texture = 0, glyphs = 0;
    int clip = -1;
    for (const Command& c : _Commands) {
        // A handle of 0 clashes with nothing: a sprite with texture 5, a rounded rectangle and
        // text on page 9 can share a draw, and a sprite with texture 7 then starts another. Clips
        // compare by value, so pushing an equal rectangle again does not cut the draw.
        bool isTextureClash = c.texture && texture && c.texture != texture;
        bool isGlyphClash = c.glyphs && glyphs && c.glyphs != glyphs;
        bool isClipChange = (c.clip < 0) != (clip < 0) || (c.clip >= 0 && !(_Clips[c.clip] == _Clips[clip]));
        // A command's vertices share its kind.
        auto kind = Kind(int(_Vertices[c.firstVertex].params.x));
        bool isShape = kind != Kind::Texture && kind != Kind::Glyph && kind != Kind::Solid;
        // Shapes cost a software rasteriser for every fragment of their draw: a flat command that
        // covers much of the pass draws apart from them, the flat ones around it join it.
        bool isLarge = !isShape && CoversMuchOfPass(c);
        // Keeps shapes and large flat commands out of the same draw; whichever comes second starts
        // a new one. A full-screen background, a rounded button and its small label give two
        // draws, the label joining the button.
        bool isSplit =
            !_SortedIndices.empty() && (isShape ? !hasShapes && hasLargeFlat : hasShapes && isLarge);
        if (isTextureClash || isGlyphClash || isClipChange || isSplit) {
            flush(texture, glyphs, clip);
            texture = glyphs = 0;
            clip = c.clip;
        }
        if (c.texture) texture = c.texture;
        if (c.glyphs) glyphs = c.glyphs;
        hasShapes = hasShapes || isShape;
        hasLargeFlat = hasLargeFlat || isLarge;
        hasTextures = hasTextures || kind == Kind::Texture || kind == Kind::Glyph;
        // Indices shift by where the vertices land: a second quad's 0, 1, 2, 0, 2, 3 become 4, 5,
        // 6, 4, 6, 7. They widen to 32 bits because merged commands can exceed the 16-bit range.
        uint32_t base = static_cast<uint32_t>(_SortedVertices.size());
        _SortedVertices.insert(_SortedVertices.end(), _Vertices.begin() + c.firstVertex,
                               _Vertices.begin() + c.firstVertex + c.vertexCount);
        for (uint32_t i = 0; i < c.indexCount; ++i)
            _SortedIndices.push_back(base + _Indices[c.firstIndex + i]);
    }
    flush(texture, glyphs, clip);
}

}  // namespace mm

// The GLES 3.0 driver: a shader for the 2D batch (the shape kind is in each vertex) in two builds,
// with and without the shapes, a lit vertex-colour shader for meshes (also reading a shadow map),
// and a depth-only one for shadow casters. Every buffer is kept and written in place: meshes grow theirs only
// when their geometry outgrows them; batches stream into buffers that take turns frame by frame, so a frame
// never writes into one the previous frame may still be drawing from. Indices are 16 bits wherever they fit.

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace mm {

namespace {

// Border, shape and params are flat: a fragment takes them from one vertex of its triangle,
// unblended, so a shape's corners must carry equal values. The fragment shader reads the kind from
// params.x, star points from params.y, ring thickness or the star's inner ratio from params.z and
// the drawn share of the turn from params.w. Shape.xy holds a box's half size, shape.x a ring's or
// star's outer radius, shape.z the corner radius and shape.w the border width. The #version line
// is missing here because Build puts it in front.
const char* kBatchVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec2 a_Local;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_Border;
layout(location = 5) in vec4 a_Shape;
layout(location = 6) in vec4 a_Params;
uniform mat4 u_ViewProjection;
out vec2 v_Uv;
out vec2 v_Local;
out vec4 v_Color;
flat out vec4 v_Border;
flat out vec4 v_Shape;
flat out vec4 v_Params;
void main() {
    v_Uv = a_Uv;
    v_Local = a_Local;
    v_Color = a_Color;
    v_Border = a_Border;
    v_Shape = a_Shape;
    v_Params = a_Params;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

// Builds three times: with SHAPES defined for draws that hold rounded boxes, rings or stars,
// without for draws of only textures, glyphs and solid fills, and with FILLS for draws of solid
// fills alone. A software rasteriser runs every branch a draw's fragments do not all agree on
// (texture reads included), so a costlier path would cost those draws too.
const char* kBatchFragment = R"(
precision highp float;
uniform sampler2D u_Texture;
uniform sampler2D u_Glyphs;
in vec2 v_Uv;
in vec2 v_Local;
in vec4 v_Color;
flat in vec4 v_Border;
flat in vec4 v_Shape;
flat in vec4 v_Params;
out vec4 o_Color;
#ifdef SHAPES
const float PI = 3.14159265;

float RoundedBox(vec2 p, vec2 half_size, float r) {
    vec2 q = abs(p) - half_size + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// Star with `n` points (outer radius r, inner radius ri); a regular polygon is the star whose
// inner corners sit on its edges. The first point is straight up.
float Star(vec2 p, float r, float ri, float n) {
    float an = PI / n;
    float a = mod(atan(p.x, p.y), 2.0 * an);
    if (a > an) a = 2.0 * an - a;
    vec2 q = length(p) * vec2(sin(a), cos(a));
    vec2 outer = vec2(0.0, r);
    vec2 e = ri * vec2(sin(an), cos(an)) - outer;
    vec2 w = q - outer;
    float h = clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
    float d = length(w - e * h);
    return e.x * w.y - e.y * w.x < 0.0 ? -d : d;
}
#endif

void main() {
#ifdef FILLS
    o_Color = v_Color;
    return;
#endif
    int kind = int(v_Params.x + 0.5);
    if (kind == 0) {
        o_Color = texture(u_Texture, v_Uv) * v_Color;
        return;
    }
    if (kind == 1) {
        o_Color = vec4(v_Color.rgb, v_Color.a * texture(u_Glyphs, v_Uv).r);
        return;
    }
#ifndef SHAPES
    o_Color = v_Color;
#else
    if (kind == 5) {
        o_Color = v_Color;
        return;
    }
    float d;
    if (kind == 2) {
        d = RoundedBox(v_Local, v_Shape.xy, min(v_Shape.z, min(v_Shape.x, v_Shape.y)));
    } else if (kind == 3) {
        float t = v_Params.z * 0.5;
        d = abs(length(v_Local) - (v_Shape.x - t)) - t;
    } else {
        d = Star(v_Local, v_Shape.x, v_Params.z * v_Shape.x, v_Params.y);
    }
    float aa = max(fwidth(d), 1e-4);
    float coverage = clamp(0.5 - d / aa, 0.0, 1.0);
    if (v_Params.w < 1.0) {
        float angle = atan(v_Local.x, v_Local.y);
        if (angle < 0.0) angle += 2.0 * PI;
        if (angle > v_Params.w * 2.0 * PI) coverage = 0.0;
    }
    vec4 color = v_Color;
    if (v_Shape.w > 0.0) color = mix(v_Border, v_Color, clamp(0.5 - (d + v_Shape.w) / aa, 0.0, 1.0));
    o_Color = vec4(color.rgb, color.a * coverage);
#endif
}
)";

// The mesh shaders build twice: as they are, and with SHADOWED defined for meshes that read
// a shadow map.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform mat3 u_NormalMatrix;
out vec3 v_Normal;
out vec4 v_Color;
#ifdef SHADOWED
uniform mat4 u_LightViewProjection;
uniform float u_NormalOffset;
out vec3 v_ShadowPosition;
#endif
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_Normal = u_NormalMatrix * a_Normal;
    v_Color = a_Color;
#ifdef SHADOWED
    vec3 lookup = world.xyz + normalize(v_Normal) * u_NormalOffset;
    v_ShadowPosition = (u_LightViewProjection * vec4(lookup, 1.0)).xyz * 0.5 + 0.5;
#endif
    gl_Position = u_ViewProjection * world;
}
)";

// Light is applied before the tint and the grey mix, so greying works on the lit colour. In the
// shadowed build, unlit paint is scaled by shadowed light over full light: ambient 0.4 and direct
// 0.6 in full shadow of strength 1 give 0.4 / 1.0, so the paint keeps 40 percent. Points outside
// the map count as lit, and depth is capped at 1 so a point past the light's far plane still
// passes against a texel cleared to 1.
const char* kMeshFragment = R"(
precision highp float;
uniform vec4 u_Color;
uniform vec4 u_Tint;
uniform float u_Grayscale;
uniform bool u_IsLit;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
in vec3 v_Normal;
in vec4 v_Color;
out vec4 o_Color;
#ifdef SHADOWED
uniform highp sampler2DShadow u_ShadowMap;
uniform float u_ShadowTexel;
uniform float u_ShadowStrength;
in vec3 v_ShadowPosition;

// The share of the direct light that reaches here. Four filtered lookups half a texel around
// the point each blend a 2 x 2 block of compared texels: together a soft edge three texels wide.
float Sunlight() {
    vec3 p = v_ShadowPosition;
    if (any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
    float depth = min(p.z, 1.0);
    float half_texel = 0.5 * u_ShadowTexel;
    float lit = texture(u_ShadowMap, vec3(p.xy + vec2(-half_texel, -half_texel), depth)) +
                texture(u_ShadowMap, vec3(p.xy + vec2(half_texel, -half_texel), depth)) +
                texture(u_ShadowMap, vec3(p.xy + vec2(-half_texel, half_texel), depth)) +
                texture(u_ShadowMap, vec3(p.xy + vec2(half_texel, half_texel), depth));
    return 1.0 - u_ShadowStrength * (1.0 - lit / 4.0);
}
#endif
void main() {
    vec4 base = v_Color * u_Color;
    vec3 rgb = base.rgb;
    float lambert = max(dot(normalize(v_Normal), -u_LightDirection), 0.0);
#ifdef SHADOWED
    vec3 direct = u_LightColor * lambert;
    vec3 shaded = u_Ambient + direct * Sunlight();
    // Unlit paint on a lit surface darkens with the surface under it.
    rgb *= u_IsLit ? shaded : shaded / max(u_Ambient + direct, vec3(1e-3));
#else
    if (u_IsLit) rgb *= u_Ambient + u_LightColor * lambert;
#endif
    rgb *= u_Tint.rgb;
    float gray = dot(rgb, vec3(0.299, 0.587, 0.114));
    o_Color = vec4(mix(rgb, vec3(gray), u_Grayscale), base.a * u_Tint.a);
}
)";

// Shadow casters: depth only.
const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
void main() {
    gl_Position = u_ViewProjection * u_Model * vec4(a_Position, 1.0);
}
)";

// No colour output is needed, since the rasteriser writes the depth by itself.
const char* kDepthFragment = R"(#version 300 es
void main() {}
)";

// Batches use texture units 0 and 1, so a unit of its own keeps the shadow map from being replaced
// by their textures.
constexpr GLint kShadowUnit = 2;

// Returns 0 after logging when the source does not compile; LinkProgram turns that into a 0
// program, which the Build methods report as false.
GLuint CompileShader(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("[Render] shader does not compile: {}", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram(const char* vertex, const char* fragment) {
    GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex);
    GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error("[Render] shader does not link: {}", log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Writes `bytes` into a kept buffer, growing its store (by half again, so a growing stream
// settles quickly) only when they do not fit.
void Store(GLenum target, GLuint buffer, size_t& capacity, const void* data, size_t bytes, GLenum usage) {
    // An element array binding is recorded in the bound vertex array, so callers must bind the
    // right one before storing indices. Otherwise the indices would be attached to another mesh or
    // stream.
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
        // A first store is exact. Later, a capacity of 100 that must hold 110 grows to 150, while
        // a need of 400 gets 400.
        capacity = capacity ? std::max(bytes, capacity + capacity / 2) : bytes;
        // New storage drops the old contents, which is fine because callers pass the complete data
        // on each call. The buffer name stays the same, so vertex layouts that refer to it remain
        // valid.
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, usage);
    }
    if (bytes) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// The vertex array's name doubles as the mesh handle. `indexType` describes what the index buffer
// holds now and must change together with it, or draws would read the indices at the wrong width.
struct GlMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    size_t vertexBytes = 0, indexBytes = 0;  // capacities
    GLenum indexType = GL_UNSIGNED_SHORT;
};

// A batch's vertex and index buffers with the vertex layout that reads them.
struct StreamBuffers {
    // Capacities start at 0, so the first Store allocates the buffers.
    GLuint vao = 0, vbo = 0, ibo = 0;
    size_t vertexBytes = 0, indexBytes = 0;
};

// Buffers streamed into once per use; each frame takes the next free one of its own set, so
// the set the previous frame used is left alone while the GPU may still read it.
template <typename Buffer>
class BufferTurns {
public:
    // The reference points into a vector that a later call may grow, so use it before calling Next
    // again.
    template <typename Make>
    Buffer& Next(Make make) {
        std::vector<Buffer>& set = _Sets[_Frame];
        if (_Used == set.size()) {
            // Far more uses than a frame makes (drawing outside frames): reuse from the start.
            if (set.size() == kMaxPerFrame)
                _Used = 0;
            else
                set.push_back(make());
        }
        // Here `_Used` is below the set's size: either a buffer was free, one was just added, or
        // the count went back to 0.
        return set[_Used++];
    }
    void EndFrame() {
        // Flips between 0 and 1, so a buffer used in frame 1 is taken again in frame 3 at the
        // earliest.
        _Frame ^= 1;
        _Used = 0;
    }
    // Hands the buffers to `free` but leaves the sets filled with dead names, so Next must not be
    // called afterwards.
    template <typename Free>
    void Clear(Free free) {
        for (std::vector<Buffer>& set : _Sets)
            for (Buffer& buffer : set) free(buffer);
    }

private:
    // A 65th use within one frame takes buffer 0 again.
    static constexpr size_t kMaxPerFrame = 64;
    std::vector<Buffer> _Sets[2];
    size_t _Used = 0;
    int _Frame = 0;
};

// One build of the mesh shaders and where its uniforms are (-1: not in this build).
struct MeshProgram {
    GLuint program = 0;
    GLint model, viewProjection, normalMatrix, color, tint, grayscale, isLit, lightDirection, lightColor,
        ambient, lightViewProjection, normalOffset, shadowTexel, shadowStrength;

    bool Build(const std::string& defines) {
        // GLSL wants #version before everything but comments and blank space, so the defines
        // follow it and the shader body comes last.
        std::string header = "#version 300 es\n" + defines;
        program = LinkProgram((header + kMeshVertex).c_str(), (header + kMeshFragment).c_str());
        if (!program) return false;
        // A name this build lacks gives -1, and GL silently ignores values set at -1.
        auto uniform = [this](const char* name) { return glGetUniformLocation(program, name); };
        model = uniform("u_Model"), viewProjection = uniform("u_ViewProjection");
        normalMatrix = uniform("u_NormalMatrix"), color = uniform("u_Color"), tint = uniform("u_Tint");
        grayscale = uniform("u_Grayscale"), isLit = uniform("u_IsLit");
        lightDirection = uniform("u_LightDirection"), lightColor = uniform("u_LightColor");
        ambient = uniform("u_Ambient"), lightViewProjection = uniform("u_LightViewProjection");
        normalOffset = uniform("u_NormalOffset"), shadowTexel = uniform("u_ShadowTexel");
        shadowStrength = uniform("u_ShadowStrength");
        // glUniform calls act on the program in use, so it must be current before the sampler is
        // assigned. The unit is stored in the program and needs setting just once.
        glUseProgram(program);
        glUniform1i(uniform("u_ShadowMap"), kShadowUnit);
        return true;
    }
};

// One build of the batch shaders.
struct BatchProgram {
    // Stays 0 until Build succeeds, and deleting program 0 does nothing, so a device that failed
    // halfway can still be destroyed.
    GLuint program = 0;
    GLint viewProjection = -1;

    bool Build(const std::string& defines) {
        std::string header = "#version 300 es\n" + defines;
        program = LinkProgram((header + kBatchVertex).c_str(), (header + kBatchFragment).c_str());
        if (!program) return false;
        glUseProgram(program);
        // The units are fixed here, so SubmitBatch has only textures to bind. Setting a sampler
        // that a build does not use has no effect.
        glUniform1i(glGetUniformLocation(program, "u_Texture"), 0);
        glUniform1i(glGetUniformLocation(program, "u_Glyphs"), 1);
        viewProjection = glGetUniformLocation(program, "u_ViewProjection");
        return true;
    }
};

// The framebuffer's name is the handle given out; `depth` is the texture that lit meshes sample.
struct GlShadowMap {
    GLuint framebuffer = 0, depth = 0;
};

// Drives GL for the renderer, handing out GL names as handles. Build must succeed before other
// calls. BeginPass picks the target and stores the viewport, which the Submit methods use to reset
// the scissor. The Submit methods set the state they depend on, because a batch, a mesh and a
// shadow caster leave different blending, depth and culling behind. EndFrame then swaps the stream
// buffers. The GL context must be current for the object's whole life, its destructor included.
class GlesDevice final : public RenderDevice {
public:
    bool Build() {
        _DepthProgram = LinkProgram(kDepthVertex, kDepthFragment);
        // Stops at the first build that fails; CreateGlesDevice then discards the device.
        if (!_FlatBatch.Build("") || !_ShapeBatch.Build("#define SHAPES\n") ||
            !_FillBatch.Build("#define FILLS\n") || !_DepthProgram || !_Mesh.Build("") ||
            !_ShadowedMesh.Build("#define SHADOWED\n"))
            return false;
        _DepthModel = glGetUniformLocation(_DepthProgram, "u_Model");
        _DepthViewProjection = glGetUniformLocation(_DepthProgram, "u_ViewProjection");

        const uint32_t white = 0xFFFFFFFFu;
        // Stands in when a batch has no texture of its own: multiplying by white leaves the vertex
        // colour unchanged.
        _White = CreateTexture(1, 1, TextureFormat::Rgba8, TextureFilter::Nearest, &white);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        Log::Info("[Render] {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        return true;
    }

    // Also runs after a failed Build. Names still 0 are ignored by the GL delete calls.
    ~GlesDevice() override {
        if (_FrameFence) glDeleteSync(_FrameFence);
        for (auto& [handle, mesh] : _Meshes) FreeMesh(mesh);
        for (auto& [handle, map] : _ShadowMaps) FreeShadowMap(map);
        _Streams.Clear([](StreamBuffers& b) {
            glDeleteBuffers(1, &b.vbo);
            glDeleteBuffers(1, &b.ibo);
            glDeleteVertexArrays(1, &b.vao);
        });
        glDeleteTextures(1, &_White);
        glDeleteProgram(_FlatBatch.program);
        glDeleteProgram(_ShapeBatch.program);
        glDeleteProgram(_FillBatch.program);
        glDeleteProgram(_Mesh.program);
        glDeleteProgram(_ShadowedMesh.program);
        glDeleteProgram(_DepthProgram);
    }

    bool IsNull() const override { return false; }

    uint32_t CreateTexture(int width, int height, TextureFormat format, TextureFilter filter,
                           const void* pixels) override {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        GLint mode = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
        // The texture has a single level, so the minifying filter must be one without mipmaps.
        // GL's default would leave the texture incomplete, and it would sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // GL assumes rows padded to 4 bytes unless told otherwise: a one-byte texture 5 texels
        // wide would be read 8 bytes per row and come out skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (format == TextureFormat::R8)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return texture;
    }

    void UpdateTexture(uint32_t texture, TextureFormat format, int x, int y, int width, int height,
                       const void* pixels) override {
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The layout must match the format the texture was created with, which the device does not
        // remember, so the caller passes it again.
        GLenum layout = format == TextureFormat::R8 ? GL_RED : GL_RGBA;
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
    }

    void DestroyTexture(uint32_t texture) override {
        GLuint name = texture;
        glDeleteTextures(1, &name);
    }

    // The colour texture remains the caller's: DestroyRenderTarget frees the framebuffer and the
    // depth buffer made here, not the texture.
    uint32_t CreateRenderTarget(uint32_t colorTexture, int width, int height) override {
        GLuint framebuffer = 0, depth = 0;
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("[Render] render target {}x{} is incomplete", width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Kept by framebuffer name so DestroyRenderTarget can find the depth buffer, which the
        // caller never sees.
        _Depths[framebuffer] = depth;
        return framebuffer;
    }

    void DestroyRenderTarget(uint32_t target) override {
        GLuint framebuffer = target;
        if (auto found = _Depths.find(target); found != _Depths.end()) {
            glDeleteRenderbuffers(1, &found->second);
            _Depths.erase(found);
        }
        glDeleteFramebuffers(1, &framebuffer);
    }

    uint32_t CreateMesh(const MeshData& data) override {
        GlMesh mesh;
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vbo);
        glGenBuffers(1, &mesh.ibo);
        glBindVertexArray(mesh.vao);
        // glVertexAttribPointer captures the buffer bound at that moment, so the vertex buffer is
        // bound before the layout is described. The buffer still has no storage, which StoreMesh
        // adds below.
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        // Normalised bytes: 255 arrives in the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
        StoreMesh(mesh, data);
        _Meshes[mesh.vao] = mesh;
        return mesh.vao;
    }

    void UpdateMesh(uint32_t handle, const MeshData& data) override {
        auto found = _Meshes.find(handle);
        // An unknown or already destroyed handle is ignored, as in DestroyMesh and SubmitMesh.
        if (found == _Meshes.end()) return;
        // Must be bound before StoreMesh, whose index buffer binding lands in the current vertex
        // array.
        glBindVertexArray(found->second.vao);
        StoreMesh(found->second, data);
    }

    void DestroyMesh(uint32_t handle) override {
        if (auto found = _Meshes.find(handle); found != _Meshes.end()) {
            FreeMesh(found->second);
            _Meshes.erase(found);
        }
    }

    uint32_t CreateShadowMap(int size) override {
        GlShadowMap map;
        glGenTextures(1, &map.depth);
        glBindTexture(GL_TEXTURE_2D, map.depth);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
        // Compared lookups, filtered: each one is already a small blend of lit and shadowed texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Makes a lookup return the result of a depth comparison instead of the depth, as the
        // shader's sampler2DShadow needs.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        // A point passes, and so is lit, when its depth is no greater than the nearest depth
        // stored.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &map.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.depth, 0);
        // There is no colour attachment, so colour drawing and reading are turned off for this
        // framebuffer.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!isComplete) {
            Log::Error("[Render] shadow map {}x{} is incomplete: no shadows", size, size);
            FreeShadowMap(map);
            // No stored map has the key 0, so a mesh drawn with this handle gets the plain program
            // and full light.
            return 0;
        }
        _ShadowMaps[map.framebuffer] = map;
        return map.framebuffer;
    }

    void DestroyShadowMap(uint32_t handle) override {
        if (auto found = _ShadowMaps.find(handle); found != _ShadowMaps.end()) {
            FreeShadowMap(found->second);
            _ShadowMaps.erase(found);
        }
    }

    void BeginPass(const PassDesc& pass) override {
        glBindFramebuffer(GL_FRAMEBUFFER, pass.target);
        glm::ivec4 v = pass.viewport;
        glViewport(v.x, v.y, v.z, v.w);
        // glClear ignores the viewport but obeys the scissor, so a camera covering part of the
        // target clears just that part.
        glEnable(GL_SCISSOR_TEST);
        glScissor(v.x, v.y, v.z, v.w);
        // Remembered because a batch may narrow the scissor, and later draws have to restore it.
        _Viewport = v;
        GLbitfield clear = 0;
        if (pass.clearColor) {
            const Color& c = *pass.clearColor;
            glClearColor(c.r, c.g, c.b, c.a);
            clear |= GL_COLOR_BUFFER_BIT;
        }
        if (pass.isClearDepth) {
            // glClear obeys the depth mask too. Batches and transparent meshes leave it off, and
            // the depth would then stay uncleared.
            glDepthMask(GL_TRUE);
            clear |= GL_DEPTH_BUFFER_BIT;
        }
        if (clear) glClear(clear);
    }

    // Leaves the scissor test off and another framebuffer possibly bound, so drawing must start
    // again with BeginPass.
    std::optional<Bitmap> ReadPixels(uint32_t target, glm::ivec2 size) override {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        // The scissor would clip the blit below to the last draw's rectangle.
        glDisable(GL_SCISSOR_TEST);
        // A multisampled buffer cannot be read directly: resolve it into a plain one first.
        GLint sampleBuffers = 0;
        glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
        GLuint resolved = 0, color = 0;
        if (sampleBuffers > 0) {
            glGenFramebuffers(1, &resolved);
            glGenRenderbuffers(1, &color);
            glBindRenderbuffer(GL_RENDERBUFFER, color);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
            glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
            // Source and destination rectangles are equal because a multisampled source cannot be
            // scaled or moved while it is resolved.
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, resolved);
        }
        Bitmap bitmap(size.x, size.y);
        std::vector<uint8_t> rows(bitmap.pixels.size());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        bool ok = glGetError() == GL_NO_ERROR;
        // The temporary buffers are freed before the result is checked, so a failed read does not
        // leak them.
        if (resolved) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDeleteFramebuffers(1, &resolved);
            glDeleteRenderbuffers(1, &color);
        }
        if (!ok) return std::nullopt;
        size_t stride = static_cast<size_t>(size.x) * 4;
        // GL delivers the bottom row first while Bitmap keeps the top row first: with 3 rows,
        // output row 0 takes row 2.
        for (int y = 0; y < size.y; ++y)
            std::memcpy(&bitmap.pixels[y * stride], &rows[(size.y - 1 - y) * stride], stride);
        return bitmap;
    }

    // One frame in flight: this one goes to the GPU and the one before must be done, so the
    // queue (and a software rasteriser's memory) never grows and no later call waits for a pile.
    void Flush() override {
        // On the third call this is the fence of the second, so the wait covers the frame before
        // and not the one just submitted. The first call has nothing to wait for.
        GLsync previous = _FrameFence;
        _FrameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // Pushes the new fence to the GPU. The next call waits on it without a flush of its own,
        // so an unflushed fence might not be reached.
        glFlush();
        if (!previous) return;
        glClientWaitSync(previous, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(previous);
    }

    void Finish() override { glFinish(); }

protected:
    void SubmitBatch(const BatchDraw& draw) override {
        // Shapes win over textures because the shape build also draws textures, glyphs and fills,
        // while the flat build lacks the shape code.
        const BatchProgram& batch = draw.hasShapes ? _ShapeBatch : draw.hasTextures ? _FlatBatch : _FillBatch;
        glUseProgram(batch.program);
        glUniformMatrix4fv(batch.viewProjection, 1, GL_FALSE, &draw.viewProjection[0][0]);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, draw.glyphs ? draw.glyphs : _White);
        // Unit 0 is left active, so a later texture creation or update binds there and does not
        // disturb the glyphs.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, draw.texture ? draw.texture : _White);
        glEnable(GL_BLEND);
        // Colour blends as usual, but alpha adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75. Weighting the source alpha by itself would give 0.5 and make a transparent
        // target too thin.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_CULL_FACE);
        if (draw.isDepthTest) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        // Batches may be hidden by earlier depth but write none, so their blended edges do not
        // block what is drawn later.
        glDepthMask(GL_FALSE);
        // Set for each batch, so a clip rectangle from the one before does not carry over.
        glm::ivec4 s = draw.scissor.value_or(_Viewport);
        glScissor(s.x, s.y, s.z, s.w);
        StreamBuffers& stream = _Streams.Next([] { return MakeStream(); });
        // Bound before both Store calls, since the index buffer's binding belongs to the vertex
        // array.
        glBindVertexArray(stream.vao);
        Store(GL_ARRAY_BUFFER, stream.vbo, stream.vertexBytes, draw.vertices,
              draw.vertexCount * sizeof(Batch2D::Vertex), GL_STREAM_DRAW);
        GLenum indexType = 0;
        size_t indexBytes = 0;
        const void* indices =
            Indices({draw.indices, draw.indexCount}, draw.vertexCount, indexType, indexBytes);
        Store(GL_ELEMENT_ARRAY_BUFFER, stream.ibo, stream.indexBytes, indices, indexBytes, GL_STREAM_DRAW);
        // The null pointer is an offset of 0 into the bound index buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), indexType, nullptr);
        glBindVertexArray(0);
    }

    void SubmitMesh(const MeshDraw& draw) override {
        auto stored = _Meshes.find(draw.mesh);
        if (stored == _Meshes.end()) return;
        if (draw.isShadowCaster) return SubmitShadowCaster(draw, stored->second.indexType);
        // A handle of 0 or of a destroyed map is not found, and the mesh is then drawn without
        // shadows.
        auto found = _ShadowMaps.find(draw.shadow.map);
        const MeshProgram& mesh = found != _ShadowMaps.end() ? _ShadowedMesh : _Mesh;
        glUseProgram(mesh.program);
        // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1,
        // 1) the normal (1, 1, 0) becomes (0.5, 1, 0). The fragment shader restores the length.
        // The model matrix must be invertible.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.model)));
        glUniformMatrix4fv(mesh.model, 1, GL_FALSE, &draw.model[0][0]);
        glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, &draw.viewProjection[0][0]);
        glUniformMatrix3fv(mesh.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
        glUniform4f(mesh.color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
        glUniform4f(mesh.tint, draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a);
        glUniform1f(mesh.grayscale, draw.grayscale);
        glUniform1i(mesh.isLit, draw.isLit ? 1 : 0);
        // The shader's dot product needs unit length, so the light direction must not be the zero
        // vector.
        glm::vec3 light = glm::normalize(draw.lightDirection);
        glUniform3f(mesh.lightDirection, light.x, light.y, light.z);
        glUniform3f(mesh.lightColor, draw.lightColor.r, draw.lightColor.g, draw.lightColor.b);
        glUniform3f(mesh.ambient, draw.ambientColor.r, draw.ambientColor.g, draw.ambientColor.b);
        if (found != _ShadowMaps.end()) {
            const MeshShadow& shadow = draw.shadow;
            glUniformMatrix4fv(mesh.lightViewProjection, 1, GL_FALSE, &shadow.lightViewProjection[0][0]);
            glUniform1f(mesh.normalOffset, shadow.normalOffset);
            glUniform1f(mesh.shadowTexel, shadow.texel);
            glUniform1f(mesh.shadowStrength, shadow.strength);
            glActiveTexture(GL_TEXTURE0 + kShadowUnit);
            glBindTexture(GL_TEXTURE_2D, found->second.depth);
            // Back to unit 0, where the texture methods expect to bind; otherwise a new texture
            // would take the shadow map's place.
            glActiveTexture(GL_TEXTURE0);
        }
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // A transparent mesh leaves the depth alone, so it does not hide surfaces behind it that
        // are drawn later.
        glDepthMask(draw.isTransparent ? GL_FALSE : GL_TRUE);
        // A closed opaque mesh hides its far side; a transparent one shows it.
        if (draw.isTransparent)
            glDisable(GL_CULL_FACE);
        else
            CullBackFaces(draw.viewProjection, draw.model);
        if (draw.isTransparent) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        // A batch may have left a narrower scissor behind.
        glScissor(_Viewport.x, _Viewport.y, _Viewport.z, _Viewport.w);
        glBindVertexArray(draw.mesh);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), stored->second.indexType,
                       nullptr);
        glBindVertexArray(0);
    }

    // Writes depth for one mesh as seen from the light. The view-projection used here has to match
    // the `lightViewProjection` of meshes that later read the map, or their lookups land on the
    // wrong texels.
    void SubmitShadowCaster(const MeshDraw& draw, GLenum indexType) {
        glUseProgram(_DepthProgram);
        glUniformMatrix4fv(_DepthModel, 1, GL_FALSE, &draw.model[0][0]);
        glUniformMatrix4fv(_DepthViewProjection, 1, GL_FALSE, &draw.viewProjection[0][0]);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        // The faces turned to the light are the nearest to it: the back ones never set the depth.
        CullBackFaces(draw.viewProjection, draw.model);
        // A little more depth on slanted faces keeps a surface from shadowing itself.
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes depth back by 1.5 times the face's slope plus 2 of the smallest depth steps, so
        // steep faces get more than flat ones.
        glPolygonOffset(1.5f, 2);
        glScissor(_Viewport.x, _Viewport.y, _Viewport.z, _Viewport.w);
        glBindVertexArray(draw.mesh);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), indexType, nullptr);
        glBindVertexArray(0);
        // Switched off again because SubmitMesh does not set it, and ordinary meshes would be
        // pushed back as well.
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // Call once per frame: a second call would return to the set the GPU may still be reading.
    void EndFrame() override { _Streams.EndFrame(); }

private:
    // Which way round a front face's corners run on screen. A projection that keeps a
    // counter-clockwise face counter-clockwise on screen has a negative determinant (clip
    // space is left-handed); this world's views mirror, and so may a model matrix.
    static void CullBackFaces(const glm::mat4& viewProjection, const glm::mat4& model) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Scaling a model by -1 along one axis flips the determinant's sign, and with it the
        // winding taken as front. Without this, mirrored meshes would show their insides.
        glFrontFace(glm::determinant(viewProjection * model) < 0 ? GL_CCW : GL_CW);
    }

    static StreamBuffers MakeStream() {
        StreamBuffers stream;
        glGenVertexArrays(1, &stream.vao);
        glGenBuffers(1, &stream.vbo);
        glGenBuffers(1, &stream.ibo);
        glBindVertexArray(stream.vao);
        glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.ibo);
        using V = Batch2D::Vertex;
        // The index passed in must equal the `layout(location)` in the batch vertex shader, and
        // count and type must match the field in the vertex struct.
        auto attribute = [](GLuint index, GLint count, GLenum type, bool normalised, size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, count, type, normalised ? GL_TRUE : GL_FALSE, sizeof(V),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 3, GL_FLOAT, false, offsetof(V, position));
        attribute(1, 2, GL_FLOAT, false, offsetof(V, uv));
        attribute(2, 2, GL_FLOAT, false, offsetof(V, local));
        attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(V, color));
        attribute(4, 4, GL_UNSIGNED_BYTE, true, offsetof(V, border));
        attribute(5, 4, GL_FLOAT, false, offsetof(V, shape));
        attribute(6, 4, GL_FLOAT, false, offsetof(V, params));
        return stream;
    }

    // `indices` as the device takes them: narrowed to 16 bits when the vertices allow it.
    const void* Indices(std::span<const uint32_t> indices, size_t vertexCount, GLenum& type, size_t& bytes) {
        // The width depends on the number of vertices, not of indices, because an index only has
        // to reach the last vertex.
        bytes = indices.size() * IndexBytes(vertexCount);
        if (IndexBytes(vertexCount) == 4) {
            type = GL_UNSIGNED_INT;
            return indices.data();
        }
        type = GL_UNSIGNED_SHORT;
        // Narrows into a member that keeps its memory between calls. The pointer returned is valid
        // until the next call, so callers store the indices at once.
        _ShortIndices.assign(indices.begin(), indices.end());
        return _ShortIndices.data();
    }

    // Writes a mesh's geometry into its buffers; its vertex array is bound.
    void StoreMesh(GlMesh& mesh, const MeshData& data) {
        Store(GL_ARRAY_BUFFER, mesh.vbo, mesh.vertexBytes, data.vertices.data(), data.vertices.size_bytes(),
              GL_STATIC_DRAW);
        size_t indexBytes = 0;
        // Updates `mesh.indexType` along with the data: a mesh that gains vertices may move from
        // 16 to 32 bits.
        const void* indices = Indices(data.indices, data.vertices.size(), mesh.indexType, indexBytes);
        Store(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo, mesh.indexBytes, indices, indexBytes, GL_STATIC_DRAW);
        // Unbound so that a later index buffer binding cannot replace this mesh's.
        glBindVertexArray(0);
    }

    // Frees the GL objects but not the map entry, which the caller has to erase.
    static void FreeMesh(GlMesh& mesh) {
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ibo);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    static void FreeShadowMap(GlShadowMap& map) {
        glDeleteFramebuffers(1, &map.framebuffer);
        glDeleteTextures(1, &map.depth);
    }

    GLuint _DepthProgram = 0;
    GLint _DepthModel = -1, _DepthViewProjection = -1;
    BatchProgram _FlatBatch, _ShapeBatch, _FillBatch;
    MeshProgram _Mesh, _ShadowedMesh;
    BufferTurns<StreamBuffers> _Streams;
    // Scratch space for Indices, shared by batches and meshes.
    std::vector<uint16_t> _ShortIndices;
    GLuint _White = 0;
    // Set by BeginPass. Until then it is empty, and the scissor made from it would discard
    // everything drawn.
    glm::ivec4 _Viewport{0};
    std::unordered_map<uint32_t, GlMesh> _Meshes;
    // Depth buffer by framebuffer name, for the render targets.
    std::unordered_map<uint32_t, GLuint> _Depths;
    std::unordered_map<uint32_t, GlShadowMap> _ShadowMaps;
    // Fence of the latest Flush, or null before the first one.
    GLsync _FrameFence = nullptr;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateGlesDevice() {
    // Gives null when no context is current, so the context must be created before this call.
    const GLubyte* version = glGetString(GL_VERSION);
    // Compares the first 11 characters, so 3.0, 3.1 and 3.2 pass while desktop GL and ES 2 do not.
    if (!version || std::strncmp(reinterpret_cast<const char*>(version), "OpenGL ES 3", 11) != 0) {
        Log::Error("[Render] no OpenGL ES 3 context (got {})",
                   version ? reinterpret_cast<const char*>(version) : "none");
        return nullptr;
    }
    auto device = std::make_unique<GlesDevice>();
    // The reason has been logged by then; returning destroys the half-built device along with what
    // it had created.
    if (!device->Build()) return nullptr;
    return device;
}

}  // namespace mm

#pragma once
// GlyphAtlas: rasterised glyphs packed into single-channel pages on the device, shared by all
// fonts. Outlined glyphs are the plain glyph grown by the outline width, so both line up.

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace mm {

class Font;

struct Glyph {
    uint32_t page = 0;    // device texture handle; 0 for an empty glyph (space)
    Rect uv;              // v = 0 at the top of the page
    glm::vec2 offset{0};  // top-left of the bitmap from the pen on the baseline (y up)
    glm::vec2 size{0};    // pixels
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    static GlyphAtlas& Instance();
    // Null only when the glyph cannot be rasterised at all.
    const Glyph* Get(Font* font, char32_t codepoint, int dilation);
    void Clear();
    // Moves on whenever the atlas lets go of its glyphs (Glyph pointers from Get stay valid until
    // then); a new device lets go of them too.
    uint64_t Generation();
    int PageCount() const { return static_cast<int>(_Pages.size()); }

private:
    struct Key {
        const Font* font;
        char32_t codepoint;
        int dilation;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.font) ^ (size_t(k.codepoint) * 2654435761u) ^
                   (size_t(k.dilation) << (sizeof(size_t) > 4 ? 40 : 24));  // wasm32: 32 bits
        }
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };

    Glyph Rasterise(Font* font, char32_t codepoint, int dilation);
    // Finds room for a w x h bitmap; returns the page index and top-left corner.
    bool Allocate(int w, int h, int& page, glm::ivec2& at);

    std::unordered_map<Key, Glyph, KeyHash> _Glyphs;
    std::vector<Page> _Pages;
    uint64_t _DeviceSerial = 0;
    uint64_t _Generation = 0;
};

}  // namespace mm

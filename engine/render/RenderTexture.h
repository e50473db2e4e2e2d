#pragma once
// RenderTexture: a colour texture with a depth buffer that a camera can draw into (icons of
// cars built in code), then used like any texture.

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>
#include <optional>

namespace mm {

class RenderTexture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return _Texture->Width(); }
    int Height() const { return _Texture->Height(); }
    const std::shared_ptr<Texture>& ColorTexture() const { return _Texture; }
    uint32_t TargetHandle() const { return _Target; }
    // The whole texture the right way up, for the 2D batch.
    Sprite AsSprite() const;
    // Pixels top row first; nothing on the null device.
    std::optional<Bitmap> ReadPixels() const;

private:
    RenderTexture(std::shared_ptr<Texture> texture, uint32_t target, uint64_t device)
        : _Texture(std::move(texture)), _Target(target), _DeviceSerial(device) {}

    std::shared_ptr<Texture> _Texture;
    uint32_t _Target;
    uint64_t _DeviceSerial;
};

}  // namespace mm

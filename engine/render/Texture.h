#pragma once
// Texture: an RGBA8 (or single-channel) image owned by the render device. Textures are shared
// through std::shared_ptr; in the null renderer they keep their size but hold no pixels.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace mm {

enum class TextureFormat { Rgba8, R8 };
enum class TextureFilter { Linear, Nearest };

// Bytes of tightly packed pixels of a width x height image.
size_t TextureBytes(int width, int height, TextureFormat format);

class Texture {
public:
    // `pixels` may be null (contents undefined until Update); rows are tightly packed, top row first.
    static std::shared_ptr<Texture> Create(int width, int height, const void* pixels,
                                           TextureFormat format = TextureFormat::Rgba8,
                                           TextureFilter filter = TextureFilter::Linear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Update(int x, int y, int width, int height, const void* pixels);

    int Width() const { return _Width; }
    int Height() const { return _Height; }
    TextureFormat Format() const { return _Format; }
    uint32_t Handle() const { return _Handle; }  // device handle; 0 = none

private:
    Texture(int width, int height, TextureFormat format, uint32_t handle, uint64_t device)
        : _Width(width), _Height(height), _Format(format), _Handle(handle), _DeviceSerial(device) {}

    int _Width;
    int _Height;
    TextureFormat _Format;
    uint32_t _Handle;
    uint64_t _DeviceSerial;
};

}  // namespace mm

#include "engine/render/Texture.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace mm {

std::shared_ptr<Texture> Texture::Create(int width, int height, const void* pixels, TextureFormat format,
                                         TextureFilter filter) {
    RenderDevice& device = RenderSystem::Device();
    uint32_t handle = device.CreateTexture(width, height, format, filter, pixels);
    return std::shared_ptr<Texture>(new Texture(width, height, format, handle, device.Serial()));
}

const std::shared_ptr<Texture>& Texture::White() {
    // Remade when the device changes (tests switch between the null and the GLES device).
    static std::shared_ptr<Texture> white;
    if (!white || white->_DeviceSerial != RenderSystem::Device().Serial()) {
        const uint32_t pixel = 0xFFFFFFFFu;
        white = Create(1, 1, &pixel, TextureFormat::Rgba8, TextureFilter::Nearest);
    }
    return white;
}

Texture::~Texture() {
    if (RenderSystem::IsInitialised() && RenderSystem::Device().Serial() == _DeviceSerial)
        RenderSystem::Device().DestroyTexture(_Handle);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    if (RenderSystem::Device().Serial() == _DeviceSerial)
        RenderSystem::Device().UpdateTexture(_Handle, _Format, x, y, width, height, pixels);
}

}  // namespace mm

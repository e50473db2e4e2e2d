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

Texture::~Texture() {
    if (RenderSystem::Device().Serial() == _DeviceSerial) RenderSystem::Device().DestroyTexture(_Handle);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    if (RenderSystem::Device().Serial() == _DeviceSerial)
        RenderSystem::Device().UpdateTexture(_Handle, _Format, x, y, width, height, pixels);
}

}  // namespace mm

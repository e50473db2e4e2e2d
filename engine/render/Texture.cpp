/*
 * Makes, updates and frees images on the render device. Each texture keeps the serial of the
 * device that made its handle, and later calls use the handle only while that device is current.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace mm {

size_t TextureBytes(int width, int height, TextureFormat format) {
    return static_cast<size_t>(width) * height * (format == TextureFormat::R8 ? 1 : 4);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, const void* pixels, TextureFormat format,
                                         TextureFilter filter) {
    RenderDevice& device = RenderSystem::Device();
    uint32_t handle = device.CreateTexture(width, height, format, filter, pixels);
    if (pixels) device.NoteUpload(TextureBytes(width, height, format));
    return std::shared_ptr<Texture>(new Texture(width, height, format, handle, device.Serial()));
}

Texture::~Texture() {
    // A handle from an earlier device means nothing to the present one, where the same number
    // could name another texture, so it is left alone.
    if (RenderSystem::Device().Serial() == _DeviceSerial) RenderSystem::Device().DestroyTexture(_Handle);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    RenderDevice& device = RenderSystem::Device();
    if (device.Serial() != _DeviceSerial) return;
    device.UpdateTexture(_Handle, _Format, x, y, width, height, pixels);
    device.NoteUpload(TextureBytes(width, height, _Format));
}

}  // namespace mm

/*
 * Ties a colour texture to a render target on the device and keeps that device's serial, so the
 * target is destroyed or read only while the same device is current.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace mm {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    std::shared_ptr<Texture> texture = Texture::Create(width, height, nullptr);
    RenderDevice& device = RenderSystem::Device();
    uint32_t target = device.CreateRenderTarget(texture->Handle(), width, height);
    return std::shared_ptr<RenderTexture>(new RenderTexture(std::move(texture), target, device.Serial()));
}

RenderTexture::~RenderTexture() {
    // The threaded device counts handles from 1, so after a device change the old number could
    // name another object.
    if (RenderSystem::Device().Serial() == _DeviceSerial) RenderSystem::Device().DestroyRenderTarget(_Target);
}

Sprite RenderTexture::AsSprite() const {
    // GL stores the bottom row first, so the image is read upside down.
    return {_Texture, {0, 1, 1, -1}, {Width(), Height()}};
}

std::optional<Bitmap> RenderTexture::ReadPixels() const {
    // On the threaded device this waits until the recorded calls are replayed.
    if (RenderSystem::Device().Serial() != _DeviceSerial) return std::nullopt;
    return RenderSystem::Device().ReadPixels(_Target, {Width(), Height()});
}

}  // namespace mm

/*
 * Numbers devices as they are constructed and presents their frames.
 */
#include "engine/render/RenderDevice.h"

#include "engine/platform/Window.h"

#include <atomic>

namespace mm {

RenderDevice::RenderDevice() {
    // Atomic, so devices constructed on different threads get distinct serials.
    static std::atomic<uint64_t> serial{1};
    _Serial = serial++;
}

void RenderDevice::Present(Window& window) {
    window.SwapBuffers();
    if (window.IsOffscreen()) Flush();
}

}  // namespace mm

// The browser build has no threads: the window's device is the GLES driver itself, drawing as
// the game's thread calls it.

#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"

namespace mm {

std::unique_ptr<RenderDevice> CreateThreadedGlesDevice(Window& window) {
    window.MakeCurrent();
    return CreateGlesDevice();
}

}  // namespace mm

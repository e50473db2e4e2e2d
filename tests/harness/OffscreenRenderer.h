#pragma once
// One offscreen GLES window for the picture tests of a test program, made on first use and left
// open: closing it unloads the GL driver, whose own allocations would then read as leaks.

#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

namespace mm {

// False when no OpenGL ES context can be had here (the test then skips).
inline bool OpenOffscreenRenderer() {
    static Window* window = [] {
        WindowOptions options;
        options.mode = VideoMode::Offscreen;
        options.isVsync = false;
        return Window::Create(options).release();
    }();
    return window && RenderSystem::Initialise(window) && !RenderSystem::IsNull();
}

}  // namespace mm

#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace mm {

namespace {

// A desktop window keeps the design aspect and fits on the display with room for its frame.
glm::ivec2 FitToDisplay(glm::ivec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    float scale = std::min({1.f, usable.w * 0.95f / size.x, usable.h * 0.9f / size.y});
    return {std::max(1, int(size.x * scale)), std::max(1, int(size.y * scale))};
}

// Whether the current context draws on the CPU.
bool IsSoftwareRenderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kRenderer = 0x1F01;  // GL_RENDERER
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kRenderer) : nullptr;
    if (!name) return false;
    std::string renderer(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software Rasterizer"})
        if (renderer.find(software) != std::string::npos) return true;
    return false;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    // Headless runs must never open a desktop window, whatever the environment says.
    if (options.mode == VideoMode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("[Window] video init failed: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");  // phones keep the game upright
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    glm::ivec2 size = options.mode == VideoMode::Desktop ? FitToDisplay(options.size) : options.size;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.isResizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Held through the tries: a dropped window would otherwise unload the GL driver, and the
    // next one load and start it again (a tenth of a second on a software renderer).
    bool isDriverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    // With multisampling first, then without: not every driver offers it, and a software one
    // is not asked to.
    for (int samples : {options.multisamples, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.x, size.y, flags);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (context && samples > 0 && !options.isMultisampledOnSoftware && IsSoftwareRenderer()) {
            SDL_GL_DeleteContext(context);
            context = nullptr;
        }
        if (context) break;
        if (window) SDL_DestroyWindow(window);
        // The window that was tried goes without a trace: its hide and focus-loss events would
        // read as the app going to the background.
        SDL_FlushEvent(SDL_WINDOWEVENT);
        window = nullptr;
        if (samples == 0) break;
    }
    if (isDriverHeld) SDL_GL_UnloadLibrary();  // the window made keeps its own hold
    if (!context) {
        Log::Error("[Window] cannot create an OpenGL ES 3.0 context: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (options.isVsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.isVsync) SDL_GL_SetSwapInterval(0);
    int samples = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    Log::Info("[Window] {}x{} on the {} video driver, {} samples", size.x, size.y,
              SDL_GetCurrentVideoDriver(), std::max(samples, 1));
    return std::unique_ptr<Window>(new Window(window, context, options.mode));
}

Window::~Window() {
    SDL_GL_DeleteContext(_Context);
    SDL_DestroyWindow(_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_Window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_Window, &size.x, &size.y);
    return size;
}

void Window::SetSize(glm::ivec2 size) {
    SDL_SetWindowSize(_Window, size.x, size.y);
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(_Window, _Context);
}

void Window::ReleaseCurrent() {
    SDL_GL_MakeCurrent(_Window, nullptr);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_Window);
}

}  // namespace mm

#pragma once
// Window: the game's SDL2 window with its OpenGL ES 3.0 context. Portrait, designed at
// 720 x 1280 logical pixels, resizable, vsync. Headless runs use SDL's "offscreen" video driver,
// which still gives a real GLES context (EGL); `--video=none` runs make no Window at all.

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace mm {

enum class VideoMode { Desktop, Offscreen };

struct WindowOptions {
    std::string title = "Merge Motors";
    glm::ivec2 size{720, 1280};  // logical pixels; a desktop window is shrunk to fit the display
    VideoMode mode = VideoMode::Desktop;
    bool isVsync = true;
    bool isResizable = true;
    int multisamples = 4;  // antialiasing of mesh edges; dropped when the driver has none
    // A software rasteriser (Mesa's llvmpipe in headless runs) pays for every sample on the CPU,
    // about twice the cost of a frame, so it gets none unless this asks for them.
    bool isMultisampledOnSoftware = false;
};

class Window {
public:
    static constexpr glm::ivec2 kDesignSize{720, 1280};

    // Null (logged) when the video driver or the GLES 3.0 context cannot be made.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return _Window; }
    void* GLContext() const { return _Context; }
    // Window size in screen pixels, and the drawable size in framebuffer pixels.
    glm::ivec2 Size() const;
    glm::ivec2 DrawableSize() const;
    void SetSize(glm::ivec2 size);
    bool IsOffscreen() const { return _Mode == VideoMode::Offscreen; }
    // Makes the GL context current on the calling thread, or leaves it current on none.
    void MakeCurrent();
    void ReleaseCurrent();
    void SwapBuffers();

private:
    Window(SDL_Window* window, void* context, VideoMode mode)
        : _Window(window), _Context(context), _Mode(mode) {}

    SDL_Window* _Window;
    void* _Context;
    VideoMode _Mode;
};

}  // namespace mm

#pragma once
// RenderSystem: draws each frame on the Render phase — every enabled camera's view of the active
// renderers (by camera depth), then the overlay passes, then presents. Without a window it runs
// the null device: nothing is drawn but submissions are counted.
//
// Overlay passes (the UI) draw after the world into the screen with their own orthographic
// projection in screen pixels: origin at the lower-left corner of the window, y up, size
// ScreenSize(). Passes run in ascending order; each gets the 2D batch, already begun.

#include "engine/render/Batch2D.h"
#include "engine/render/Bitmap.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mm {

class Window;
class RenderDevice;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int uploads = 0;  // vertex, index and texture transfers to the GPU
    int64_t uploadBytes = 0;
    // It would have looked like the frame on screen, so it was neither drawn nor shown.
    bool isUnchanged = false;
};

class RenderSystem {
public:
    // GLES device on a render thread that owns the window's context (CreateThreadedGlesDevice), or
    // the null device when `window` is null or has no GL context. Hooks the Render phase. Returns
    // false (and falls back to null) on GL failure.
    static bool Initialise(Window* window);
    // Runs on the given device without a window (tests record what is submitted).
    static void InitialiseWithDevice(std::unique_ptr<RenderDevice> device);
    static void Shutdown();
    static bool IsInitialised();
    static bool IsNull();
    static RenderDevice& Device();

    // Window size in screen pixels (what pointer input reports); 720 x 1280 on the null device
    // unless set. Drawable pixels may be more (high-density screens).
    static glm::ivec2 ScreenSize();
    static glm::ivec2 DrawableSize();
    static void SetScreenSize(glm::ivec2 size);  // runs without a window (tests, --video=none)
    // Pointer positions arrive in window pixels from the top-left; screen points count from the
    // bottom-left.
    static glm::vec2 WindowToScreen(glm::vec2 windowPixels);

    using OverlayPass = std::function<void(Batch2D& batch)>;
    // Returns an id for RemoveOverlayPass.
    static int AddOverlayPass(int order, OverlayPass pass);
    static void RemoveOverlayPass(int id);

    // Draws the frame into the back buffer without presenting. The Render hook draws and
    // presents only a frame that differs from the one on screen (by a fingerprint of its draws
    // and of the uploads since the last frame).
    static void RenderFrame();
    static void Present();
    static const FrameStats& LastFrameStats();
    static int64_t FramesShown();
    // The screen's content may be lost (a window shown again, a new surface): draw the next frame.
    static void RequestRedraw();

    // Off: frames run without drawing, and only captures draw (tests that look at a few
    // pictures of many frames). On by default.
    static void SetDrawsEveryFrame(bool drawsEveryFrame);
    // Draws the current frame again and reads it back; nothing on the null device.
    static std::optional<Bitmap> CaptureScreen();
    // PNG at `path`; false (logged) on the null device or a write failure.
    static bool SaveScreenshot(const std::string& path);
};

}  // namespace mm

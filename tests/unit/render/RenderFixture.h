#pragma once
// Gives each test a clean world and the renderer it asks for: the null device, or GLES on an
// offscreen window made once for the whole run (tests skip when no GL context can be made).

#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <memory>

class RenderFixture : public ::testing::Test {
protected:
    static constexpr glm::ivec2 kSize{360, 640};

    void SetUp() override {
        Reset();
        mm::Application::SetAssetsPath(MM_ASSET_DIR);
        mm::RenderSystem::SetScreenSize(kSize);
        mm::RenderSystem::Initialise(nullptr);
    }
    void TearDown() override {
        Reset();
        mm::RenderSystem::Shutdown();
    }
    static void Reset() {
        mm::Runtime::Shutdown();
        mm::Routines::StopAll();
        mm::Time::Reset();
    }

    // The shared offscreen window, null when none can be made. It stays open to the end: closing
    // it unloads the GL driver, whose own allocations then show up as leaks under LeakSanitizer.
    static mm::Window* GlesWindow() {
        static mm::Window* window = [] {
            mm::WindowOptions options;
            options.size = kSize;
            options.mode = mm::VideoMode::Offscreen;
            options.isVsync = false;
            return mm::Window::Create(options).release();
        }();
        return window;
    }
    // Switches to GLES on the shared offscreen window; false when there is none.
    static bool UseGles() {
        mm::Window* window = GlesWindow();
        return window && mm::RenderSystem::Initialise(window) && !mm::RenderSystem::IsNull();
    }
};

#define MM_REQUIRE_GLES() \
    if (!UseGles()) GTEST_SKIP() << "no OpenGL ES context (try SDL_VIDEODRIVER=offscreen)"

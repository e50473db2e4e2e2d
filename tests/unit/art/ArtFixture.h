#pragma once
// A clean world on the null renderer for each test; GLES on one offscreen window shared by the
// whole run for the tests that read pixels back (they skip when no GL context can be made).

#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "src/art/CarIcon.h"

#include <gtest/gtest.h>

#include <set>

class ArtFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        mm::Application::SetAssetsPath(MM_ASSET_DIR);
        mm::RenderSystem::Initialise(nullptr);
    }
    void TearDown() override {
        mm::CarIcon::ClearCache();
        Reset();
        mm::RenderSystem::Shutdown();
    }
    static void Reset() {
        mm::Runtime::Shutdown();
        mm::Routines::StopAll();
        mm::Time::Reset();
    }
    // The window stays open to the end: closing it unloads the GL driver, whose allocations then
    // read as leaks.
    static bool UseGles() {
        static mm::Window* window = [] {
            mm::WindowOptions options;
            options.size = {64, 64};
            options.mode = mm::VideoMode::Offscreen;
            options.isVsync = false;
            return mm::Window::Create(options).release();
        }();
        return window && mm::RenderSystem::Initialise(window) && !mm::RenderSystem::IsNull();
    }

    // Unit normals that lie at right angles to their triangle, triangles wound counter-clockwise
    // seen from where their normals point (the side that is drawn), and valid indices.
    static void ExpectWellFormed(const mm::Mesh& mesh, const std::string& what) {
        ASSERT_GT(mesh.TriangleCount(), 0) << what;
        ASSERT_EQ(mesh.indices.size() % 3, 0u) << what;
        for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size()) << what;
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            const mm::MeshVertex &a = mesh.vertices[mesh.indices[t]], &b = mesh.vertices[mesh.indices[t + 1]],
                                 &c = mesh.vertices[mesh.indices[t + 2]];
            for (const mm::MeshVertex* v : {&a, &b, &c}) {
                ASSERT_NEAR(glm::length(v->normal), 1, 1e-4f) << what << " triangle " << t / 3;
                ASSERT_NEAR(glm::dot(v->normal, b.position - a.position), 0, 1e-4f)
                    << what << " triangle " << t / 3;
                ASSERT_NEAR(glm::dot(v->normal, c.position - a.position), 0, 1e-4f)
                    << what << " triangle " << t / 3;
            }
            glm::vec3 front = glm::cross(b.position - a.position, c.position - a.position);
            ASSERT_GT(glm::dot(front, a.normal), 0) << what << " triangle " << t / 3 << " is inside out";
        }
    }
    static std::set<uint32_t> Colors(const mm::Mesh& mesh) {
        std::set<uint32_t> colors;
        for (const mm::MeshVertex& v : mesh.vertices) colors.insert(v.color);
        return colors;
    }
};

#define MM_REQUIRE_GLES() \
    if (!UseGles()) GTEST_SKIP() << "no OpenGL ES context (try SDL_VIDEODRIVER=offscreen)"

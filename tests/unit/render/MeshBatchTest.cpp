#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

#include <functional>

using namespace mm;

namespace {

class MeshBatchTest : public RenderFixture {
protected:
    // A camera at the origin looking along +Z; boxes in front of it, `alpha` < 1 transparent.
    void SetUp() override {
        RenderFixture::SetUp();
        GameObject::Create("camera")->AddComponent<Camera>();
    }
    static MeshRenderer* AddBox(float x, float z, float alpha = 1) {
        GameObject* object = GameObject::Create("box");
        object->GetTransform()->SetPosition({x, 0, z});
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Box({1, 1, 1});
        renderer->material = Material::Create({1, 1, 1, alpha});
        return renderer;
    }
};

}  // namespace

// Still meshes share a call per material (glass in its blending order); moving ones draw alone.
// A bake is made again only when what it holds changes: the upload tells.
TEST_F(MeshBatchTest, StillMeshesShareACallAndAreBakedAgainOnlyOnAChange) {
    MeshRenderer* a = AddBox(0, 5);
    MeshRenderer* b = AddBox(1, 6);
    AddBox(-1, 6);
    AddBox(-2, 7);
    MeshRenderer* glassNear = AddBox(2, 7, 0.5f);
    AddBox(3, 8, 0.5f);
    RenderSystem::RenderFrame();
    EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 6) << "the first frame: nothing stood still yet";
    RenderSystem::RenderFrame();
    EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 2) << "one call for the boxes, one for the glass";

    struct Step {
        const char* what;
        std::function<void()> change;
        int drawCalls;
        bool isBaked;
        int boxes = 6;
    };
    float z = 5;
    const Step steps[] = {
        {"nothing changes", [] {}, 2, false},
        {"a box moves: it draws alone, the others share a new bake",
         [&] {
             a->GetTransform()->SetPosition({0, 0, z += 1});
         },
         3, true},
        {"it moves on: the others' bake is kept",
         [&] {
             a->GetTransform()->SetPosition({0, 0, z += 1});
         },
         3, false},
        {"it stops: it joins the bake again", [] {}, 2, true},
        {"the glass swaps places: each pane draws alone",
         [&] {
             glassNear->GetTransform()->SetPosition({2, 0, 20});
         },
         3, false},
        {"it stays: one call again, in the new order", [] {}, 2, true},
        {"a material changes: that box draws alone", [&] { b->material->tint = Color(1, 0, 0); }, 3, true},
        {"it stays, the only one of its look: still alone", [] {}, 3, false},
        {"a box goes: the rest are baked again", [&] { a->SetEnabled(false); }, 3, true, 5},
    };
    for (const Step& step : steps) {
        step.change();
        RenderSystem::RenderFrame();
        const FrameStats& stats = RenderSystem::LastFrameStats();
        EXPECT_EQ(stats.drawCalls, step.drawCalls) << step.what;
        EXPECT_EQ(stats.uploadBytes > 0, step.isBaked) << step.what;
        EXPECT_EQ(stats.triangles, step.boxes * 12) << step.what;
    }
}

// A mesh that stops and starts again now and then (a bouncing box) is baked apart from the
// meshes settled for long, so their large bake is not made again at each of its stops.
TEST_F(MeshBatchTest, AMeshStoppingNowAndThenLeavesTheSettledBakeAlone) {
    MeshRenderer* bouncing = AddBox(0, 5);
    for (float x : {1.f, 2.f, 3.f}) AddBox(x, 5);
    for (int frame = 0; frame < 200; ++frame) RenderSystem::RenderFrame();
    EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 1);
    int64_t uploads = 0;
    for (int bounce = 1; bounce <= 3; ++bounce) {
        bouncing->GetTransform()->SetPosition({0, 0.5f * float(bounce % 2), 5});
        for (int frame = 0; frame < 20; ++frame) {
            RenderSystem::RenderFrame();
            if (bounce > 1) uploads += RenderSystem::LastFrameStats().uploadBytes;
        }
        EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 2) << "the settled bake and the bouncing box";
    }
    EXPECT_EQ(uploads, 0) << "nothing baked again after the first bounce";
}

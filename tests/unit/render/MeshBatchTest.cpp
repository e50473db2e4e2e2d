#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"

#include <functional>

using namespace mm;

namespace {

class MeshBatchTest : public RenderFixture {
protected:
    // A camera at the origin looking along +Z and boxes in front of it, `alpha` < 1 transparent.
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
    // Bytes sent beyond the instances' matrices and materials: geometry baked again.
    static int64_t BakedBytes(int instances) {
        RenderSystem::RenderFrame();
        return RenderSystem::LastFrameStats().uploadBytes -
               static_cast<int64_t>(instances * RenderDevice::kInstanceBytes);
    }
};

}  // namespace

TEST_F(MeshBatchTest, BakesAgainOnlyWhenItsMeshesOrTheirOrderMatter) {
    MeshRenderer* a = AddBox(0, 5);
    MeshRenderer* b = AddBox(1, 6);
    MeshRenderer* glassNear = AddBox(2, 7, 0.5f);
    MeshRenderer* glassFar = AddBox(3, 8, 0.5f);
    ASSERT_GT(BakedBytes(4), 0) << "the first frame bakes";
    ASSERT_EQ(RenderSystem::LastFrameStats().drawCalls, 2) << "one call for the opaque, one for the glass";

    struct Step {
        const char* what;
        std::function<void()> change;
        bool isBaked;
        int boxes = 4;
    };
    std::shared_ptr<Mesh> replacement = Mesh::Box({2, 2, 2});
    const Step steps[] = {
        {"nothing changed", [] {}, false},
        {"opaque boxes swap places",
         [&] {
             a->GetTransform()->SetPosition({0, 0, 9});
         },
         false},
        {"glass moves, same order",
         [&] {
             glassFar->GetTransform()->SetPosition({3, 0, 12});
         },
         false},
        {"material changes", [&] { b->material->tint = Color(1, 0, 0); }, false},
        {"glass swaps places: blending order changes",
         [&] {
             glassNear->GetTransform()->SetPosition({2, 0, 20});
         },
         true},
        {"a mesh is replaced", [&] { a->mesh = replacement; }, true},
        {"a mesh changes", [&] { replacement->MarkChanged(); }, true},
        {"a box goes", [&] { b->SetEnabled(false); }, true, 3},
        {"it comes back", [&] { b->SetEnabled(true); }, true},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(BakedBytes(step.boxes) > 0, step.isBaked) << step.what;
        EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 2) << step.what;
        EXPECT_EQ(RenderSystem::LastFrameStats().triangles, step.boxes * 12) << step.what;
    }
}

TEST_F(MeshBatchTest, ACallTakesAtMostItsInstanceCount) {
    for (size_t i = 0; i <= MeshDraw::kMaxInstances; ++i) AddBox(float(i), 5);
    RenderSystem::RenderFrame();
    EXPECT_EQ(RenderSystem::LastFrameStats().drawCalls, 2);
    EXPECT_EQ(RenderSystem::LastFrameStats().triangles, int(MeshDraw::kMaxInstances + 1) * 12);
}

/*
 * Places an object at a known height, lets the component act when the object is activated, and
 * measures how far it moved. The screen size and insets are static canvas settings, so they are
 * set before the objects are made and put back at the end.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/startup/TopSafeArea.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

// A piece moved below the top inset: on a canvas by the inset in canvas units (window pixels
// only on the designed screen), elsewhere by the inset in pixels.
TEST(TopSafeAreaTest, MovesTheAreaDownByTheTopInset) {
    struct Case {
        const char* name;
        glm::vec2 screen;
        float top, bottom;
        bool isOnCanvas;
        // At 1440 x 2560 the canvas is scaled by 2, so 100 pixels become 50 units. Outside a
        // canvas 80 pixels stay 80. The bottom inset of 40 must have no effect.
        float moved;
    } cases[] = {
        {"designed screen", {720, 1280}, 100, 0, true, 100},
        {"twice the designed screen", {1440, 2560}, 100, 40, true, 50},
        {"no inset", {1440, 2560}, 0, 40, true, 0},
        {"outside a canvas", {1440, 2560}, 80, 0, false, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas::SetScreenSize(c.screen);
        Canvas::SetSafeAreaInsets({0, c.top, 0, c.bottom});
        Transform* parent = nullptr;
        if (c.isOnCanvas) {
            GameObject* root = GameObject::Create("Canvas");
            root->AddComponent<RectTransform>();
            root->AddComponent<Canvas>()->SetReferenceResolution({720, 1280});
            parent = root->GetTransform();
        }
        GameObject* area = GameObject::Create("Area", parent);
        if (c.isOnCanvas) area->AddComponent<RectTransform>();
        area->GetTransform()->SetLocalPosition({5, 20, 0});
        // Inactive while the component is added and given its area; activation then runs it with
        // the area known.
        area->SetActive(false);
        area->AddComponent<TopSafeArea>()->SetTransformArea(area->GetTransform());
        area->SetActive(true);
        EXPECT_FLOAT_EQ(area->GetTransform()->LocalPosition().x, 5);
        EXPECT_FLOAT_EQ(area->GetTransform()->LocalPosition().y, 20 - c.moved);
        Runtime::Shutdown();
    }
    Canvas::SetScreenSize({720, 1280});
    Canvas::SetSafeAreaInsets({});
}

}  // namespace

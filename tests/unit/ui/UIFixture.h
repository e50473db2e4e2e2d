#pragma once
// A clean world with a 720 x 1280 screen and helpers to build UI trees and drive the pointer.
// Window pixels have y down, canvas units y up: on this screen canvas (x, y) is window (x, 1280 - y).

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"

#include <gtest/gtest.h>

namespace mm {

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        Runtime::Shutdown();
        Routines::StopAll();
        Time::Reset();
        UIInput::Reset();
        Canvas::SetScreenSize({720, 1280});
        Canvas::SetSafeAreaInsets({});
    }

    static Canvas* MakeCanvas(const char* name = "Canvas") {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        return object->AddComponent<Canvas>();
    }

    // An element of `size` whose lower-left corner sits at `position` in its parent's rectangle.
    static RectTransform* MakeRect(Component* parent, const char* name, glm::vec2 position, glm::vec2 size) {
        GameObject* object = GameObject::Create(name, parent->GetTransform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    static Button* MakeButton(Component* parent, const char* name, glm::vec2 position, glm::vec2 size) {
        RectTransform* rect = MakeRect(parent, name, position, size);
        rect->GetGameObject()->AddComponent<Image>();
        return rect->GetGameObject()->AddComponent<Button>();
    }

    // Canvas point to window pixels on the 720 x 1280 screen.
    static glm::vec2 Window(glm::vec2 canvasPoint) { return {canvasPoint.x, 1280 - canvasPoint.y}; }

    static void Press(glm::vec2 canvasPoint) { UIInput::Process({Window(canvasPoint), true, true, false}); }
    static void Hold(glm::vec2 canvasPoint) { UIInput::Process({Window(canvasPoint), false, true, false}); }
    static void Release(glm::vec2 canvasPoint) {
        UIInput::Process({Window(canvasPoint), false, false, true});
    }
    static void Tap(glm::vec2 canvasPoint) {
        Press(canvasPoint);
        Release(canvasPoint);
    }
};

// Counts clicks of a button.
struct ClickCounter {
    int count = 0;
    explicit ClickCounter(Button* button) {
        button->OnClick.Add([this] { ++count; });
    }
};

}  // namespace mm

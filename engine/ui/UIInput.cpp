/*
 * Turns one pointer state per frame into presses, clicks and scroll drags. Process casts a ray
 * when needed, and BeginPress remembers the Selectable and the ScrollView under the pointer.
 * MovePress and EndPress then work with those two, whatever the pointer is over later. Once a drag
 * starts, the Selectable is let go, so one press either clicks or scrolls.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"

namespace mm {
namespace {

Ref<Selectable> g_Pressed;
Ref<ScrollView> g_Dragged;
UIInput::PointerSource g_Source;
bool g_IsInstalled = false;

void OnInputPhase() {
    // The canvases need this frame's window size before pointer positions are converted.
    if (RenderSystem::IsInitialised()) Canvas::SetScreenSize(glm::vec2(RenderSystem::ScreenSize()));
    if (g_Source) UIInput::Process(g_Source());
}

template <class T>
T* NearestAbove(const GameObject* object) {
    // Starts at the object itself; a disabled component is passed over and the search goes on
    // upwards.
    for (const Transform* t = object->GetTransform(); t; t = t->GetParent())
        for (T* found : t->GetGameObject()->GetComponents<T>())
            if (found->Enabled()) return found;
    return nullptr;
}

std::optional<glm::vec2> ToCanvas(const Component* inCanvas, glm::vec2 windowPixels) {
    const RectTransform* rect = inCanvas->GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) return std::nullopt;
    return canvas->ScreenToCanvas(windowPixels);
}

// Whether a press at `windowPixels` would land on `selectable`.
bool IsOver(const Selectable* selectable, glm::vec2 windowPixels) {
    // Uses a full ray cast, so a control covered by another graphic counts as left.
    UIHit hit = UIInput::Raycast(windowPixels);
    return hit && NearestAbove<Selectable>(hit.graphic->GetGameObject()) == selectable;
}

}  // namespace

void UIInput::Install(PointerSource source) {
    g_Source = std::move(source);
    if (g_IsInstalled) return;
    Runtime::Hooks(FramePhase::Input).Add(Delegate<void()>::From(&OnInputPhase));
    g_IsInstalled = true;
}

void UIInput::Uninstall() {
    Runtime::Hooks(FramePhase::Input).Remove(Delegate<void()>::From(&OnInputPhase));
    g_Source = nullptr;
    g_IsInstalled = false;
    Reset();
}

UIHit UIInput::Raycast(glm::vec2 windowPixels) {
    std::vector<Canvas*> canvases = Canvas::All();
    // The canvases are tried from the last to the first, and the first one with a hit ends the
    // search.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::optional<glm::vec2> point = (*it)->ScreenToCanvas(windowPixels);
        if (!point) continue;
        UIHit top;
        UITree::Visitor visitor;
        visitor.onGraphic = [&](Graphic& graphic, const UIWalkState& state) {
            if (!graphic.IsRaycastTarget() || !state.group.isBlockingRaycasts) return;
            if (state.clip && !state.clip->Contains(*point)) return;
            // Later graphics replace earlier ones, so the last one visited wins.
            if (graphic.ContainsCanvasPoint(*point)) top = {&graphic, *it, *point};
        };
        UITree::Walk(**it, visitor);
        if (top) return top;
    }
    return {};
}

void UIInput::Process(const PointerState& pointer) {
    // The capture is ended one frame late, so world input still sees it during the release frame.
    if (_IsReleased) {
        _IsCaptured = false;
        _IsReleased = false;
    }
    // A pointer that stays where it was, neither pressed nor released, needs no ray cast.
    bool hasMoved = !_LastPosition || *_LastPosition != pointer.position;
    _LastPosition = pointer.position;
    if (hasMoved || pointer.isDown || pointer.isUp) {
        UIHit hit = Raycast(pointer.position);
        _IsOverUI = static_cast<bool>(hit);
        if (pointer.isDown) BeginPress(pointer, hit);
    }
    if (!_IsCaptured) return;
    // Down and up in the same frame still make a full press, as BeginPress has already run above.
    if (pointer.isUp)
        EndPress(pointer);
    else if (pointer.isHeld)
        MovePress(pointer, hasMoved);
}

void UIInput::BeginPress(const PointerState& pointer, const UIHit& hit) {
    _IsCaptured = static_cast<bool>(hit);
    _IsDragging = false;
    _PressPosition = pointer.position;
    g_Pressed = nullptr;
    g_Dragged = nullptr;
    if (!hit) return;
    Selectable* selectable = NearestAbove<Selectable>(hit.graphic->GetGameObject());
    // A control that is not interactable gets no press, and no other one further up is tried; the
    // press stays captured and can still scroll.
    if (selectable && selectable->IsInteractableInHierarchy()) {
        g_Pressed = selectable;
        selectable->OnPointerDown();
    }
    g_Dragged = NearestAbove<ScrollView>(hit.graphic->GetGameObject());
}

void UIInput::MovePress(const PointerState& pointer, bool hasMoved) {
    ScrollView* scroll = g_Dragged.Get();
    if (scroll && !_IsDragging && glm::distance(pointer.position, _PressPosition) > _DragThreshold) {
        // The drag starts from the press position, so the content also covers the distance
        // travelled before the threshold was passed.
        std::optional<glm::vec2> start = ToCanvas(scroll, _PressPosition);
        if (start) {
            _IsDragging = true;
            if (Selectable* pressed = g_Pressed.Get()) pressed->OnPointerUp();
            g_Pressed = nullptr;
            scroll->OnBeginDrag(*start);
        }
    }
    if (scroll && _IsDragging)
        if (std::optional<glm::vec2> point = ToCanvas(scroll, pointer.position)) scroll->OnDrag(*point);
    if (Selectable* pressed = g_Pressed.Get(); pressed && hasMoved)
        pressed->SetPointerInside(IsOver(pressed, pointer.position));
}

void UIInput::EndPress(const PointerState& pointer) {
    // The last movement counts first: a quick swipe that passes the threshold only in the release
    // frame becomes a drag, not a click.
    MovePress(pointer, true);
    if (ScrollView* scroll = g_Dragged.Get(); scroll && _IsDragging) scroll->OnEndDrag();
    if (Selectable* pressed = g_Pressed.Get()) {
        // Looked up before the callbacks run, as they may change what lies under the pointer.
        bool isInside = IsOver(pressed, pointer.position);
        pressed->OnPointerUp();
        if (isInside && pressed->IsInteractableInHierarchy()) pressed->OnPointerClick();
    }
    g_Pressed = nullptr;
    g_Dragged = nullptr;
    _IsDragging = false;
    _IsReleased = true;
}

void UIInput::Reset() {
    // The held control gets its release but no click.
    if (Selectable* pressed = g_Pressed.Get()) pressed->OnPointerUp();
    if (ScrollView* scroll = g_Dragged.Get(); scroll && _IsDragging) scroll->OnEndDrag();
    g_Pressed = nullptr;
    g_Dragged = nullptr;
    _IsOverUI = _IsCaptured = _IsReleased = _IsDragging = false;
    // With no last position, the next Process counts as moved and casts a ray.
    _LastPosition.reset();
}

}  // namespace mm

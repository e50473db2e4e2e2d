/*
 * Recurses from a canvas's object down through its children, carrying a UIWalkState that each
 * level narrows: group settings are applied first, then the object's own graphics are reported,
 * then its clip is set for the children.
 */
#include "engine/ui/UITree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace mm {
namespace {

// The state is taken by value, so what an object adds reaches its descendants but not its
// siblings.
void WalkObject(GameObject& object, UIWalkState state, const UITree::Visitor& visitor) {
    // ActiveSelf is enough here: Walk has checked the ancestors of the root, and an inactive
    // object ends its whole branch.
    if (!object.ActiveSelf()) return;
    object.ForEachComponent<CanvasGroup>([&](CanvasGroup* group) { state.group.Apply(*group); });
    if (visitor.onGraphic)
        object.ForEachComponent<Graphic>([&](Graphic* graphic) {
            if (graphic->Enabled()) visitor.onGraphic(*graphic, state);
        });

    const Transform* transform = object.GetTransform();
    if (transform->ChildCount() == 0) return;
    const ScrollView* scroll = object.GetComponent<ScrollView>();
    const RectTransform* viewport =
        scroll && scroll->Enabled() ? object.GetComponent<RectTransform>() : nullptr;
    if (viewport) {
        // Set after the object's own graphics were reported, so a scroll view's background is not
        // cut by its own viewport.
        Rect clip = viewport->CanvasRect();
        state.clip = state.clip ? Rect::Intersect(*state.clip, clip) : clip;
        if (visitor.onPushClip) visitor.onPushClip(*state.clip);
    }
    for (Transform* child : transform->Children()) WalkObject(*child->GetGameObject(), state, visitor);
    if (viewport && visitor.onPopClip) visitor.onPopClip();
}

}  // namespace

void UITree::Walk(Canvas& canvas, const Visitor& visitor) {
    GameObject* root = canvas.GetGameObject();
    if (!root->ActiveInHierarchy()) return;
    UIWalkState state;
    state.canvas = &canvas;
    // Groups above the canvas object still apply to it.
    if (const Transform* parent = root->GetTransform()->GetParent())
        state.group = CanvasGroup::CascadeAt(parent->GetGameObject());
    WalkObject(*root, state, visitor);
}

}  // namespace mm

#pragma once
// ScrollView: a vertical list in a viewport (this object's rectangle). A drag moves the content
// with the finger; after the release it glides on and slows down, and it never moves past the
// top or the bottom of the content. Children are clipped to the viewport, for drawing and for
// presses alike. A drag that starts on a button inside cancels that button's press.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace mm {

class ScrollView : public Component {
public:
    // The content is anchored to the top of the viewport and stretched across it; its height is
    // its size delta y (set by the list layout when that is on).
    void SetContent(RectTransform* content);
    RectTransform* Content() const { return _Content.Get(); }

    // Stacks the content's active children from the top, each at its own height, and sizes the
    // content to hold them.
    void SetListLayout(bool isOn, float spacing = 0, float padding = 0);

    // How far the content is scrolled up: 0 shows its top, MaxScrollOffset its bottom.
    float ScrollOffset() const { return _Offset; }
    void SetScrollOffset(float offset);
    float MaxScrollOffset() const;
    // Canvas units per second, positive while the content moves up.
    float Velocity() const { return _Velocity; }
    void StopMovement() { _Velocity = 0; }
    // Share of the speed kept after one second of gliding.
    void SetDecelerationRate(float rate) { _DecelerationRate = rate; }
    bool IsDragging() const { return _IsDragging; }

    // Sent by UIInput, positions in canvas units.
    void OnBeginDrag(glm::vec2 canvasPoint);
    void OnDrag(glm::vec2 canvasPoint);
    void OnEndDrag();

    // Moves the content by `deltaSeconds` of gliding (Update calls it with unscaled time, so
    // lists keep moving while the game is paused).
    void Step(float deltaSeconds);
    void Update() override;
    void OnDisable() override;

private:
    float LocalY(glm::vec2 canvasPoint) const;
    void LayOutList();
    void ApplyOffset();

    Ref<RectTransform> _Content;
    bool _IsListLayout = false;
    float _Spacing = 0;
    float _Padding = 0;
    float _Offset = 0;
    float _Velocity = 0;
    float _DecelerationRate = 0.135f;
    bool _IsDragging = false;
    float _DragStartY = 0;
    float _DragStartOffset = 0;
    float _PreviousOffset = 0;
};

}  // namespace mm

#include "src/parking/FieldCanvas.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace mm {
namespace {

// Just above the ground, so the bay lines do not show through.
constexpr float kFieldCanvasHeight = 0.03f;

}  // namespace

void FitCanvasToField(Canvas* canvas, glm::ivec2 size) {
    canvas->SetWorldSize(glm::vec2(size) * kFieldCanvasUnitsPerCell);
    Transform* transform = canvas->GetTransform();
    transform->SetLocalPosition({size.x / 2.0f, kFieldCanvasHeight, size.y / 2.0f});
    transform->SetLocalEulerAngles({90, 0, 0});
    transform->SetLocalScale(glm::vec3(1 / kFieldCanvasUnitsPerCell));
}

glm::vec3 FieldCanvasToWorld(const Canvas* canvas, glm::vec2 canvasPoint) {
    return glm::vec3(canvas->CanvasToPass() * glm::vec4(canvasPoint, 0, 1));
}

}  // namespace mm

/*
 * Finds the enabled cameras in drawing order and converts points between world, viewport and
 * screen. Screen conversions go through the 0..1 viewport, which PixelRect places on the target
 * texture or the screen. The point conversions do the projection by hand from the transform's axes
 * instead of inverting the matrices, so a change to ProjectionMatrix must be repeated in both
 * viewport methods.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace mm {

Camera* Camera::Main() {
    std::vector<Camera*> cameras = AllCameras();
    for (Camera* camera : cameras)
        if (camera->CompareTag("MainCamera")) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = World::FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](Camera* c) { return !c->Enabled(); });
    // A stable sort keeps cameras of equal depth in the order they were found, which also settles
    // which one Main picks.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

glm::vec2 Camera::TargetSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    return RenderSystem::ScreenSize();
}

Rect Camera::PixelRect() const {
    glm::vec2 size = TargetSize();
    return {rect.x * size.x, rect.y * size.y, rect.width * size.x, rect.height * size.y};
}

float Camera::Aspect() const {
    Rect pixels = PixelRect();
    // A viewport without height gives 1 instead of a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform* t = GetTransform();
    // The transform's scale is left out, so it cannot stretch the view.
    glm::mat4 pose = glm::translate(glm::mat4(1), t->Position()) * glm::mat4_cast(t->Rotation());
    // The camera looks along its +Z; view space looks along -Z.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    // The shift multiplies from the left, after projection. Its offset is scaled by clip w, so the
    // perspective divide leaves the same shift at every depth.
    const glm::mat4 shift = glm::translate(glm::mat4(1), glm::vec3(lensShift, 0));
    if (orthographic)
        return shift * glm::ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                                  orthographicSize, nearClipPlane, farClipPlane);
    return shift * glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform* t = GetTransform();
    glm::vec3 relative = world - t->Position();
    glm::vec3 view(glm::dot(relative, t->Right()), glm::dot(relative, t->Up()),
                   glm::dot(relative, t->Forward()));
    // Half the view's extent at the point's own depth: with 60 degrees and z = 10, half the height
    // is tan(30°) * 10, about 5.77 units. Orthographic extents do not depend on z.
    glm::vec2 half = orthographic
                         ? glm::vec2(orthographicSize * Aspect(), orthographicSize)
                         : glm::vec2(Aspect(), 1.f) * std::tan(glm::radians(fieldOfView) / 2) * view.z;
    glm::vec2 ndc = glm::vec2(view) / half + lensShift;
    return {ndc * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform* t = GetTransform();
    float z = viewport.z;
    glm::vec2 half = orthographic ? glm::vec2(orthographicSize * Aspect(), orthographicSize)
                                  : glm::vec2(Aspect(), 1.f) * std::tan(glm::radians(fieldOfView) / 2) * z;
    // Undoes WorldToViewportPoint in reverse order: 0..1 to -1..1, then the lens shift, then the
    // extent.
    glm::vec2 view = (glm::vec2(viewport) * 2.f - 1.f - lensShift) * half;
    return t->Position() + t->Right() * view.x + t->Up() * view.y + t->Forward() * z;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    Rect pixels = PixelRect();
    glm::vec3 v = WorldToViewportPoint(world);
    return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    Rect pixels = PixelRect();
    glm::vec2 v = (glm::vec2(screen) - pixels.Min()) / pixels.Size();
    return ViewportToWorldPoint({v, screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::vec3 nearPoint = ScreenToWorldPoint({screen, nearClipPlane});
    if (orthographic) return {nearPoint, GetTransform()->Forward()};
    // Two points under the same pixel, one unit apart in depth, give the ray's direction.
    glm::vec3 direction = glm::normalize(ScreenToWorldPoint({screen, nearClipPlane + 1}) - nearPoint);
    return {nearPoint, direction};
}

}  // namespace mm

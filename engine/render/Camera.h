#pragma once
// Camera: a component that draws the scene from its transform, looking along the transform's
// forward (+Z) with +Y up. Screen points are in screen pixels, origin at the lower-left corner,
// y up, z the distance in world units in front of the camera. Cameras draw in ascending depth;
// the aspect follows the viewport.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/ShadowPass.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace mm {

class RenderTexture;

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera" (else the first enabled camera), or null.
    static Camera* Main();
    // Enabled cameras on active objects, in drawing order.
    static std::vector<Camera*> AllCameras();

    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;      // vertical, degrees
    // Moves the picture across the viewport without turning the camera, in halves of the
    // viewport (x 1 moves it by half the viewport's width to the right): an off-centre view.
    glm::vec2 lensShift{0};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Rect rect{0, 0, 1, 1};               // normalised viewport
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit per GameObject layer
    // Draw into this texture instead of the screen (icons); its size sets the viewport.
    std::shared_ptr<RenderTexture> targetTexture;
    // Off by default: the scene's light casts shadows in this camera's view only when asked.
    ShadowSettings shadows;

    // Viewport in target pixels (screen pixels, or the texture's size).
    Rect PixelRect() const;
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    bool WantsUpdate() const override { return false; }

private:
    glm::vec2 TargetSize() const;
};

}  // namespace mm

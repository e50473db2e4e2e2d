#pragma once
// ShadowPass: the shadows of the scene's directional light, for the cameras that ask for them.
// Before such a camera draws, the opaque meshes that cast shadows draw their depth as the light
// sees them into a shadow map; the camera's meshes then lose part of the direct light where the
// map holds something between them and the light. The map covers what the camera sees of the
// ground (up to `distance` away and `receiverHeight` above it), so its texels land where they
// show, whatever the size of the scene, and only casters whose shadows fall there are drawn.

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace mm {

class Camera;

struct ShadowSettings {
    bool isEnabled = false;
    float strength = 0.7f;  // the share of the direct light a full shadow takes away
    float distance = 80;    // from the camera; ground farther away gets no shadows
    float groundHeight = 0;
    float receiverHeight = 4;  // what stands higher above the ground may fall outside the map
    int mapSize = 1024;        // texels along each side
};

class ShadowPass {
public:
    // Fits the light's view to what `camera` sees and picks the casters among `items`. False when
    // the camera has no shadows or nothing it sees can be shadowed: then there is nothing to draw.
    bool Prepare(RenderDevice& device, const Camera& camera, const glm::vec3& lightDirection,
                 std::span<const MeshItem> items);

    // The pass that clears the map and takes the casters' depth.
    PassDesc Pass() const;
    const std::vector<MeshItem>& Casters() const { return _Casters; }
    // Scene position to the map's clip space (x, y across the map, z away from the light).
    const glm::mat4& LightViewProjection() const { return _Receiving.lightViewProjection; }
    // What the camera's meshes need to look up their shadows.
    const MeshShadow& Receiving() const { return _Receiving; }

private:
    bool HasMap(RenderDevice& device, int size);

    uint32_t _Map = 0;
    int _MapSize = 0;
    uint64_t _DeviceSerial = 0;
    std::vector<MeshItem> _Casters;
    MeshShadow _Receiving;
};

}  // namespace mm

/*
 * Only stores its arguments, moving the by-value ones into place; the builder first runs when
 * Instantiate is called.
 */
#include "src/parkingdata/ObstacleTemplate.h"

#include "engine/render/Mesh.h"

namespace mm {

ObstacleTemplate::ObstacleTemplate(std::string kind, glm::ivec2 footprint, Builder builder,
                                   std::shared_ptr<Mesh> bodyMesh)
    : _Kind(std::move(kind)),
      _Footprint(footprint),
      _Builder(std::move(builder)),
      _BodyMesh(std::move(bodyMesh)) {}

}  // namespace mm

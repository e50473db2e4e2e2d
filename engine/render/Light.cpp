/*
 * Searches the scene afresh on each call to Main, and normalizes the transform's forward so
 * callers get a unit vector.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace mm {

Light* Light::Main() {
    for (Light* light : World::FindObjectsOfType<Light>())
        if (light->Enabled()) return light;
    return nullptr;
}

glm::vec3 Light::Direction() const {
    return glm::normalize(GetTransform()->Forward());
}

}  // namespace mm

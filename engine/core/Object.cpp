/*
 * Gives each object an increasing id and keeps the ids of living ones in a set, so IsAlive never
 * touches the object itself.
 */
#include "engine/core/Object.h"

#include <unordered_set>

namespace mm {
namespace {

std::unordered_set<uint64_t>& AliveIds() {
    static std::unordered_set<uint64_t> ids;
    return ids;
}
uint64_t g_NextId = 1;

}  // namespace

Object::Object() : _InstanceId(g_NextId++) {
    AliveIds().insert(_InstanceId);
}

Object::~Object() {
    AliveIds().erase(_InstanceId);
}

bool Object::IsAlive(uint64_t instanceId) {
    return AliveIds().count(instanceId) != 0;
}

}  // namespace mm

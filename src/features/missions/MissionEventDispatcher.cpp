/*
 * Turns a mission id into its string key and leaves storing, removing and running the callbacks to
 * a KeyedEvents pool. Posting hands one parameter to the callbacks under that key. The calls that
 * change the pool or post to it return the dispatcher, so they can be chained.
 */
#include "src/features/missions/MissionEventDispatcher.h"

#include "engine/core/Log.h"

namespace mm {

MissionEventDispatcher* MissionEventDispatcher::RegisterEvent(MissionEnums::MissionId id,
                                                              MissionCallback callback) {
    std::string key(MissionEnums::GetKey(id));
    _PoolEvent.Add(key, std::move(callback));
    Log::Info("[Mission Manager] Register the new event with ID: {}", key);
    return this;
}

MissionEventDispatcher* MissionEventDispatcher::RemoveEvent(MissionEnums::MissionId id,
                                                            const MissionCallback& callback) {
    // MissionManager passes a callback rebuilt from the same object and method here, not the one
    // it registered.
    _PoolEvent.Remove(std::string(MissionEnums::GetKey(id)), callback);
    return this;
}

MissionEventDispatcher* MissionEventDispatcher::PostEvent(MissionEnums::MissionId id, const std::any& param) {
    std::string key(MissionEnums::GetKey(id));
    if (_PoolEvent.Post(key, param)) Log::Info("[Action Manager] Post the event with ID: {}", key);
    return this;
}

MissionEventDispatcher* MissionEventDispatcher::Clear() {
    _PoolEvent.Clear();
    return this;
}

size_t MissionEventDispatcher::CountEvent(MissionEnums::MissionId id) const {
    return _PoolEvent.Count(std::string(MissionEnums::GetKey(id)));
}

bool MissionEventDispatcher::HasKey(MissionEnums::MissionId id) const {
    return _PoolEvent.Has(std::string(MissionEnums::GetKey(id)));
}

}  // namespace mm

#include "src/features/missions/MissionEventDispatcher.h"

#include "engine/core/Log.h"

namespace mm {

MissionEventDispatcher* MissionEventDispatcher::RegisterEvent(MissionEnums::MissionId id,
                                                              MissionCallback callback) {
    std::string key(MissionEnums::GetKey(id));
    auto found = _PoolEvent.find(key);
    paramOut = found != _PoolEvent.end() ? found->second : Event<const std::any&>{};
    paramOut += std::move(callback);
    _PoolEvent[key] = paramOut;
    Log::Info("[Mission Manager] Register the new event with ID: {}", key);
    return this;
}

MissionEventDispatcher* MissionEventDispatcher::RemoveEvent(MissionEnums::MissionId id,
                                                            const MissionCallback& callback) {
    auto found = _PoolEvent.find(std::string(MissionEnums::GetKey(id)));
    if (found == _PoolEvent.end()) return this;
    paramOut = found->second;
    paramOut -= callback;
    found->second = paramOut;  // an emptied entry stays until the next post drops it
    return this;
}

MissionEventDispatcher* MissionEventDispatcher::PostEvent(MissionEnums::MissionId id, const std::any& param) {
    std::string key(MissionEnums::GetKey(id));
    auto found = _PoolEvent.find(key);
    if (found == _PoolEvent.end()) return this;
    if (found->second.Empty()) {
        _PoolEvent.erase(found);
        return this;
    }
    // A copy, so callbacks may register or remove listeners while they run.
    Event<const std::any&> callback = found->second;
    callback.Invoke(param);
    Log::Info("[Action Manager] Post the event with ID: {}", key);
    return this;
}

MissionEventDispatcher* MissionEventDispatcher::Clear() {
    _PoolEvent.clear();
    return this;
}

size_t MissionEventDispatcher::CountEvent(MissionEnums::MissionId id) const {
    auto found = _PoolEvent.find(std::string(MissionEnums::GetKey(id)));
    return found == _PoolEvent.end() ? 0 : found->second.Count();
}

bool MissionEventDispatcher::HasKey(MissionEnums::MissionId id) const {
    return _PoolEvent.contains(std::string(MissionEnums::GetKey(id)));
}

}  // namespace mm

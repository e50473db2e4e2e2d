#pragma once
// MissionEventDispatcher: the mission bus, a twin of the action bus keyed by the mission key.
// Every mission id has the same (empty) key, so all listeners share one entry and any post runs
// them all. Game code goes through MissionManagerExtension.

#include "engine/core/Delegate.h"
#include "src/data/MissionEnums.h"
#include "src/shell/Singleton.h"

#include <any>
#include <string>
#include <unordered_map>

namespace mm {

using MissionCallback = Delegate<void(const std::any&)>;

class MissionEventDispatcher : public Singleton<MissionEventDispatcher> {
public:
    MissionEventDispatcher* RegisterEvent(MissionEnums::MissionId id, MissionCallback callback);
    MissionEventDispatcher* RemoveEvent(MissionEnums::MissionId id, const MissionCallback& callback);
    MissionEventDispatcher* PostEvent(MissionEnums::MissionId id, const std::any& param = {});
    MissionEventDispatcher* Clear();

    // Callbacks under the id's key; 0 when the key is absent.
    size_t CountEvent(MissionEnums::MissionId id) const;
    bool HasKey(MissionEnums::MissionId id) const;

    bool WantsUpdate() const override { return false; }

private:
    std::unordered_map<std::string, Event<const std::any&>> _PoolEvent;
    // Scratch slot: the key's callback is read into it, changed and stored back.
    Event<const std::any&> paramOut;
};

}  // namespace mm

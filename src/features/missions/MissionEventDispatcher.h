#pragma once
// MissionEventDispatcher: the mission bus, stored like the action bus but keyed by the mission key.
// Every mission id has the same (empty) key, so all listeners share one entry and any post runs
// them all. Game code goes through MissionManagerExtension.

#include "src/data/MissionEnums.h"
#include "src/shell/KeyedEvents.h"
#include "src/shell/Singleton.h"

namespace mm {

using MissionCallback = KeyedEvents::Callback;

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
    KeyedEvents _PoolEvent;
};

}  // namespace mm

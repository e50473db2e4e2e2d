#pragma once
// MissionManagerExtension: how game actions report to the missions. Each call finds the mission
// bus; without one it logs "[Mission Event] Mission Event Dispatcher Is Null!" and returns null.
// Reports made below the mission unlock level are dropped silently. `component` only names the
// caller (may be null).

#include "src/features/missions/MissionEventDispatcher.h"

namespace mm {

class Component;

class MissionManagerExtension {
public:
    static MissionEventDispatcher* PostMissionEvent(const Component* component, MissionEnums::MissionId id,
                                                    const std::any& param = {});
    static MissionEventDispatcher* RegisterMissionEvent(const Component* component,
                                                        MissionEnums::MissionId id, MissionCallback callback);
    static MissionEventDispatcher* RemoveMissionEvent(const Component* component, MissionEnums::MissionId id,
                                                      const MissionCallback& callback);

private:
    static MissionEventDispatcher* Dispatcher();
};

}  // namespace mm

/*
 * Forwards the posting, registering and removing of mission events to the one dispatcher, which is
 * looked up afresh on each call so that no pointer to it is kept here. The public methods hand
 * back what the dispatcher's own method returns. Only posting depends on the player's level;
 * callbacks can be registered and removed at any level.
 */
#include "src/features/missions/MissionManagerExtension.h"

#include "engine/core/Log.h"
#include "src/data/GameConfig.h"
#include "src/data/PlayerData.h"

namespace mm {

MissionEventDispatcher* MissionManagerExtension::Dispatcher() {
    MissionEventDispatcher* dispatcher = MissionEventDispatcher::InstanceAwake();
    if (!dispatcher) Log::Error("[Mission Event] Mission Event Dispatcher Is Null!");
    return dispatcher;
}

MissionEventDispatcher* MissionManagerExtension::PostMissionEvent(const Component*,
                                                                  MissionEnums::MissionId id,
                                                                  const std::any& param) {
    // The level is tested before the dispatcher is looked up, so an early report returns null
    // without the error being logged. A player exactly at the unlock level passes.
    if (PlayerData::Level < GameConfig::UnlockMissionLevel) return nullptr;
    MissionEventDispatcher* dispatcher = Dispatcher();
    return dispatcher ? dispatcher->PostEvent(id, param) : nullptr;
}

MissionEventDispatcher* MissionManagerExtension::RegisterMissionEvent(const Component*,
                                                                      MissionEnums::MissionId id,
                                                                      MissionCallback callback) {
    MissionEventDispatcher* dispatcher = Dispatcher();
    return dispatcher ? dispatcher->RegisterEvent(id, std::move(callback)) : nullptr;
}

MissionEventDispatcher* MissionManagerExtension::RemoveMissionEvent(const Component*,
                                                                    MissionEnums::MissionId id,
                                                                    const MissionCallback& callback) {
    MissionEventDispatcher* dispatcher = Dispatcher();
    return dispatcher ? dispatcher->RemoveEvent(id, callback) : nullptr;
}

}  // namespace mm

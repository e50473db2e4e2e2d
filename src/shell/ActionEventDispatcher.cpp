#include "src/shell/ActionEventDispatcher.h"

#include "engine/core/Log.h"

namespace mm {

bool ActionEventDispatcher::IsKnown(ActionEnums::ActionID actionID) {
    if (ActionEnums::IsValid(actionID)) return true;
    Log::Error("[Action Manager] Unknown event ID: {}", static_cast<int32_t>(actionID));
    return false;
}

ActionEventDispatcher* ActionEventDispatcher::RegisterEvent(ActionEnums::ActionID actionID,
                                                            ActionCallback action) {
    if (!IsKnown(actionID)) return this;
    std::string key(ActionEnums::GetActionString(actionID));
    auto found = _PoolEvent.find(key);
    paramOut = found != _PoolEvent.end() ? found->second : Event<const std::any&>{};
    paramOut += std::move(action);
    _PoolEvent[key] = paramOut;
    Log::Info("[Action Manager] Register the new event with ID: {}", key);
    return this;
}

ActionEventDispatcher* ActionEventDispatcher::RemoveEvent(ActionEnums::ActionID actionID,
                                                          const ActionCallback& action) {
    if (!IsKnown(actionID)) return this;
    std::string key(ActionEnums::GetActionString(actionID));
    auto found = _PoolEvent.find(key);
    if (found == _PoolEvent.end()) {
        Log::Info("[Action Manager] Not Found the event with ID: {}", key);
        return this;
    }
    paramOut = found->second;
    paramOut -= action;
    found->second = paramOut;  // an emptied callback stays under its key until the next post
    Log::Info("[Action Manager] Remove the event with ID: {}", key);
    return this;
}

ActionEventDispatcher* ActionEventDispatcher::PostEvent(ActionEnums::ActionID actionID,
                                                        const std::any& param) {
    if (!IsKnown(actionID)) return this;
    std::string key(ActionEnums::GetActionString(actionID));
    auto found = _PoolEvent.find(key);
    if (found == _PoolEvent.end()) return this;
    if (found->second.Empty()) {
        _PoolEvent.erase(found);
        return this;
    }
    // A copy, so callbacks may change the map (even erase this key) while they run.
    Event<const std::any&> callback = found->second;
    callback.Invoke(param);
    Log::Info("[Action Manager] Post the event with ID: {}", key);
    return this;
}

ActionEventDispatcher* ActionEventDispatcher::Clear() {
    _PoolEvent.clear();
    return this;
}

size_t ActionEventDispatcher::CountEvent(ActionEnums::ActionID actionID) const {
    auto found = _PoolEvent.find(std::string(ActionEnums::GetActionString(actionID)));
    return found == _PoolEvent.end() ? 0 : found->second.Count();
}

bool ActionEventDispatcher::HasKey(ActionEnums::ActionID actionID) const {
    return ActionEnums::IsValid(actionID) &&
           _PoolEvent.contains(std::string(ActionEnums::GetActionString(actionID)));
}

}  // namespace mm

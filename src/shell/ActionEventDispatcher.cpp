/*
 * Turns action ids into text keys and hands the work to the keyed callback store. Registering,
 * removing and posting first pass IsKnown, so an id outside the table is logged and never reaches
 * the store. Those three and Clear return the dispatcher itself whatever happened, which allows
 * chained calls but says nothing about success.
 */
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
    // The store is keyed by text: RefreshLanguage, id 13, is kept under "refresh_language". Two
    // ids sharing a text would therefore share their callbacks.
    std::string key(ActionEnums::GetActionString(actionID));
    _PoolEvent.Add(key, std::move(action));
    Log::Info("[Action Manager] Register the new event with ID: {}", key);
    return this;
}

ActionEventDispatcher* ActionEventDispatcher::RemoveEvent(ActionEnums::ActionID actionID,
                                                          const ActionCallback& action) {
    if (!IsKnown(actionID)) return this;
    std::string key(ActionEnums::GetActionString(actionID));
    // Removing a callback that was not registered is harmless and only changes the message logged.
    if (_PoolEvent.Remove(key, action))
        Log::Info("[Action Manager] Remove the event with ID: {}", key);
    else
        Log::Info("[Action Manager] Not Found the event with ID: {}", key);
    return this;
}

ActionEventDispatcher* ActionEventDispatcher::PostEvent(ActionEnums::ActionID actionID,
                                                        const std::any& param) {
    if (!IsKnown(actionID)) return this;
    std::string key(ActionEnums::GetActionString(actionID));
    // The log line appears only when the store reports the post as made; otherwise the post ends
    // silently.
    if (_PoolEvent.Post(key, param)) Log::Info("[Action Manager] Post the event with ID: {}", key);
    return this;
}

ActionEventDispatcher* ActionEventDispatcher::Clear() {
    // Drops the callbacks of every key at once, so any listener still in use has to register
    // again.
    _PoolEvent.Clear();
    return this;
}

size_t ActionEventDispatcher::CountEvent(ActionEnums::ActionID actionID) const {
    // There is no IsKnown test here: an id outside the table becomes the empty key, under which
    // RegisterEvent never stores anything.
    return _PoolEvent.Count(std::string(ActionEnums::GetActionString(actionID)));
}

bool ActionEventDispatcher::HasKey(ActionEnums::ActionID actionID) const {
    // Uses IsValid instead of IsKnown, so asking about an unknown id gives false without logging
    // an error.
    return ActionEnums::IsValid(actionID) &&
           _PoolEvent.Has(std::string(ActionEnums::GetActionString(actionID)));
}

}  // namespace mm

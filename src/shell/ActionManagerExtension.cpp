/*
 * Gives game code one way to the event bus that copes with a missing dispatcher. Each public call
 * asks Dispatcher for the instance on every use and keeps no pointer, then forwards its arguments
 * unchanged. The component argument is not read, so it affects neither the lookup nor which
 * callbacks run.
 */
#include "src/shell/ActionManagerExtension.h"

#include "engine/core/Log.h"

namespace mm {

ActionEventDispatcher* ActionManagerExtension::Dispatcher() {
    ActionEventDispatcher* dispatcher = ActionEventDispatcher::InstanceAwake();
    // Logged here once for all three callers, which then only have to return null.
    if (!dispatcher) Log::Error("[Action Event] Action Event Dispatcher Is Null!");
    return dispatcher;
}

ActionEventDispatcher* ActionManagerExtension::RegisterActionEvent(const Component*,
                                                                   ActionEnums::ActionID actionID,
                                                                   ActionCallback callback) {
    ActionEventDispatcher* dispatcher = Dispatcher();
    // Null means there was no dispatcher, so a chained call needs a test first. A non-null result
    // does not prove the registration: the dispatcher also returns itself for an id it refuses.
    return dispatcher ? dispatcher->RegisterEvent(actionID, std::move(callback)) : nullptr;
}

ActionEventDispatcher* ActionManagerExtension::RemoveActionEvent(const Component*,
                                                                 ActionEnums::ActionID actionID,
                                                                 const ActionCallback& callback) {
    ActionEventDispatcher* dispatcher = Dispatcher();
    return dispatcher ? dispatcher->RemoveEvent(actionID, callback) : nullptr;
}

ActionEventDispatcher* ActionManagerExtension::PostActionEvent(const Component*,
                                                               ActionEnums::ActionID actionID,
                                                               const std::any& param) {
    ActionEventDispatcher* dispatcher = Dispatcher();
    // The callbacks have already run when this returns, and param is passed by reference, so it
    // must outlive only this call.
    return dispatcher ? dispatcher->PostEvent(actionID, param) : nullptr;
}

}  // namespace mm

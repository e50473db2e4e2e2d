#pragma once
// ActionManagerExtension: how game code uses the event bus. Each call finds the dispatcher,
// logs an error and returns null when there is none, and otherwise forwards and returns it.
// `component` only names the caller (may be null).

#include "src/shell/ActionEventDispatcher.h"

namespace mm {

class Component;

class ActionManagerExtension {
public:
    static ActionEventDispatcher* RegisterActionEvent(const Component* component,
                                                      ActionEnums::ActionID actionID,
                                                      ActionCallback callback);
    static ActionEventDispatcher* RemoveActionEvent(const Component* component,
                                                    ActionEnums::ActionID actionID,
                                                    const ActionCallback& callback);
    static ActionEventDispatcher* PostActionEvent(const Component* component, ActionEnums::ActionID actionID,
                                                  const std::any& param = {});

private:
    static ActionEventDispatcher* Dispatcher();
};

}  // namespace mm

#pragma once
// ActionEventDispatcher: the game-wide event bus. Callbacks are kept per action key and called
// synchronously, in registration order, with the post's one optional argument. A post made
// before anyone listens is lost. Game code goes through ActionManagerExtension.

#include "src/shell/ActionEnums.h"
#include "src/shell/KeyedEvents.h"
#include "src/shell/Singleton.h"

namespace mm {

// Listeners keep the delegate they registered (or make it anew from the same object and
// method) to remove it again.
using ActionCallback = KeyedEvents::Callback;

class ActionEventDispatcher : public Singleton<ActionEventDispatcher> {
public:
    ActionEventDispatcher* RegisterEvent(ActionEnums::ActionID actionID, ActionCallback action);
    ActionEventDispatcher* RemoveEvent(ActionEnums::ActionID actionID, const ActionCallback& action);
    // A callback that registers or removes callbacks meanwhile changes only later posts.
    ActionEventDispatcher* PostEvent(ActionEnums::ActionID actionID, const std::any& param = {});
    ActionEventDispatcher* Clear();

    // Callbacks stored under the id's key; 0 when the key is absent.
    size_t CountEvent(ActionEnums::ActionID actionID) const;
    bool HasKey(ActionEnums::ActionID actionID) const;

private:
    // Logs and refuses a value outside the id table.
    static bool IsKnown(ActionEnums::ActionID actionID);

    KeyedEvents _PoolEvent;
};

}  // namespace mm

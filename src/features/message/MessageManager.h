#pragma once
// MessageManager: the one-line message box. A message opens half a second after it is asked
// for and closes by itself about three seconds after the last request; its action runs then.

#include "engine/core/Delegate.h"
#include "src/shell/Singleton.h"

#include <functional>
#include <string>

namespace mm {

class MessageManager : public Singleton<MessageManager> {
public:
    using Action = std::function<void()>;

    void Awake() override;
    void OnDestroy() override;

    void ShowMessage(const std::string& text, Action action);
    void DisableHud();

    bool IsEnableMessage() const { return _IsEnableMessage; }
    bool IsShown() const { return _IsShown; }
    const std::string& MessageText() const { return _MessageText; }
    // The view shows and hides the box; without one the manager still runs its timing.
    Event<bool>& ViewChanged() { return _ViewChanged; }
    // Every request's text, also while the box is already shown.
    Event<const std::string&>& TextChanged() { return _TextChanged; }

private:
    Routine Opening();
    Routine Countdown();

    std::string _MessageText;
    Action _callback;
    int _TimeDisable = 0;
    bool _IsEnableMessage = false;
    bool _IsShown = false;
    Event<bool> _ViewChanged;
    Event<const std::string&> _TextChanged;
};

}  // namespace mm

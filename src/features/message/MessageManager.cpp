#include "src/features/message/MessageManager.h"

namespace mm {

void MessageManager::ShowMessage(const std::string& text, Action action) {
    _callback = std::move(action);
    _MessageText = text;
    _TimeDisable = 3;
    if (_IsEnableMessage) return;  // the running countdown starts again from 3
    StartRoutine(Opening());
    StartRoutine(Countdown());
    _IsEnableMessage = true;
}

Routine MessageManager::Opening() {
    co_await WaitForSeconds{0.5f};
    _IsShown = true;
    _ViewChanged.Invoke(true);
}

Routine MessageManager::Countdown() {
    while (_TimeDisable > 0) {
        --_TimeDisable;
        co_await WaitForSeconds{1.0f};
    }
    _IsEnableMessage = false;
    DisableHud();
}

void MessageManager::DisableHud() {
    _IsShown = false;
    _ViewChanged.Invoke(false);
    if (_callback) {
        Action action = std::move(_callback);
        _callback = nullptr;
        action();
    }
}

}  // namespace mm

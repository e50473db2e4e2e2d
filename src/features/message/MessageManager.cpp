/*
 * Shows one message at a time: one routine reveals it after half a second, another counts down and
 * closes it, then runs its action. A message arriving meanwhile takes over the text and the
 * action, so the earlier action does not run.
 */
#include "src/features/message/MessageManager.h"

#include "src/ads/AdPolicy.h"
#include "src/features/message/MessageManagerExtension.h"

namespace mm {
namespace {

// The ad rules' rest tips and alerts come here.
void ShowPolicyMessage(const Component* caller, const std::string& text, AdAction action) {
    MessageManagerExtension::ShowMessage(caller, text, std::move(action));
}

}  // namespace

void MessageManager::Awake() {
    Singleton::Awake();
    if (IsInstance()) AdPolicy::SetMessageSink(&ShowPolicyMessage);
}

void MessageManager::OnDestroy() {
    if (IsInstance()) AdPolicy::SetMessageSink(nullptr);
    Singleton::OnDestroy();
}

void MessageManager::ShowMessage(const std::string& text, Action action) {
    _callback = std::move(action);
    _MessageText = text;
    _TextChanged.Invoke(_MessageText);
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
    AdPolicy::OnMessageShown();
}

Routine MessageManager::Countdown() {
    while (_TimeDisable > 0) {
        // Counting before the wait turns 3 into three waits of one second.
        --_TimeDisable;
        co_await WaitForSeconds{1.0f};
    }
    // Cleared before closing, so that a message shown by the action starts its own routines.
    _IsEnableMessage = false;
    DisableHud();
}

void MessageManager::DisableHud() {
    _IsShown = false;
    _ViewChanged.Invoke(false);
    AdPolicy::OnMessageHidden();
    if (_callback) {
        // The action is taken out first because it may call ShowMessage; clearing the member
        // afterwards would erase the new message's action.
        Action action = std::move(_callback);
        _callback = nullptr;
        action();
    }
}

}  // namespace mm

#pragma once
// MessageManagerExtension: how every feature shows a one-line message.

#include "src/features/message/MessageManager.h"

namespace mm {

class Component;

class MessageManagerExtension {
public:
    // Nothing happens when there is no message manager.
    static void ShowMessage(const Component* caller, const std::string& message,
                            MessageManager::Action action = nullptr);
};

}  // namespace mm

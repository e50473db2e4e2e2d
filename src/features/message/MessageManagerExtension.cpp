/*
 * Passes the text and its action on to the live message manager; the caller pointer is not used.
 */
#include "src/features/message/MessageManagerExtension.h"

namespace mm {

void MessageManagerExtension::ShowMessage(const Component*, const std::string& message,
                                          MessageManager::Action action) {
    if (MessageManager* manager = MessageManager::Instance())
        manager->ShowMessage(message, std::move(action));
}

}  // namespace mm

/*
 * Keeps the message box in step with the message manager through two events, one for showing and
 * hiding and one for the text. Init stores the box and its label and hides the box; Start
 * subscribes, and OnDestroy takes both subscriptions back. The box and label are held as Refs and
 * checked at each use.
 */
#include "src/features/message/UIMessageManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/features/message/MessageManager.h"
#include "src/features/message/PopIn.h"

namespace mm {

void UIMessageManager::Init(GameObject* root, Text* messageText) {
    _TransformBonusHud = root;
    _MessageText = messageText;
    if (root) root->SetActive(false);
}

void UIMessageManager::Start() {
    MessageManager* manager = MessageManager::Instance();
    if (!manager) return;
    manager->ViewChanged().Add(Event<bool>::Handler::From(this, &UIMessageManager::OnViewChanged));
    manager->TextChanged().Add(Event<const std::string&>::Handler::From(this, &UIMessageManager::SetMessage));
    // A box opened before this subscription sent its event already, so the view catches up here.
    if (manager->IsShown()) OnViewChanged(true);
}

void UIMessageManager::OnDestroy() {
    if (MessageManager* manager = MessageManager::Instance()) {
        manager->ViewChanged().RemoveTarget(this);
        manager->TextChanged().RemoveTarget(this);
    }
}

void UIMessageManager::OnViewChanged(bool isShown) {
    if (!isShown) {
        DisableHud();
        return;
    }
    // The label is filled before the box becomes active, so an earlier text does not show.
    if (MessageManager* manager = MessageManager::Instance()) SetMessage(manager->MessageText());
    EnableHud();
}

void UIMessageManager::EnableHud() {
    GameObject* root = _TransformBonusHud.Get();
    if (!root) return;
    root->SetActive(true);
    PopIn::Play(root->GetTransform(), false);
}

void UIMessageManager::DisableHud() {
    if (GameObject* root = _TransformBonusHud.Get()) root->SetActive(false);
}

void UIMessageManager::SetMessage(const std::string& text) {
    if (Text* label = _MessageText.Get()) label->SetText(text);
}

}  // namespace mm

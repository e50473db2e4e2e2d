/*
 * Switches the HUD between two objects and keeps a countdown label current, driven by callbacks
 * from SpeedUpManager. Enabling builds the two handlers, registers them and sets the starting look
 * from PlayerData. After that the state handler flips the objects and the time handler writes the
 * text.
 */
#include "src/features/speedup/UISpeedUpHub.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerData.h"
#include "src/features/speedup/SpeedUpManager.h"

namespace mm {

void UISpeedUpHub::Bind(GameObject* timeProcess, GameObject* speedUpIcon, Text* textProcessTimeOnHud) {
    _TransformTimeProcess = timeProcess;
    _TransformSpeedUpIcon = speedUpIcon;
    _TextProcessTimeOnHud = textProcessTimeOnHud;
}

void UISpeedUpHub::OnEnable() {
    // Both handlers must exist before the unregister calls below, which look for them by equality.
    _HandleStateSpeedUp = Event<bool>::Handler::From(this, &UISpeedUpHub::OnStateSpeedUp);
    _HandleTimeSpeedUp = Event<const std::string&>::Handler::From(this, &UISpeedUpHub::OnTimeSpeedUp);
    if (SpeedUpManager* manager = SpeedUpManager::Instance()) {
        // Equal delegates: a second enabling must not listen twice.
        manager->UnRegisterSpeedUpHub(_HandleStateSpeedUp);
        manager->UnRegisterSpeedUpTime(_HandleTimeSpeedUp);
        manager->RegisterSpeedUpHub(_HandleStateSpeedUp);
        manager->RegisterSpeedUpTime(_HandleTimeSpeedUp);
    }
    // Sets the look at once instead of waiting for the next state event: a total of 0 shows the
    // icon, a positive one the countdown group.
    OnStateSpeedUp(PlayerData::TotalTimeSpeedUp > 0);
}

void UISpeedUpHub::UnRegisterSpeedHub() {
    SpeedUpManager* manager = SpeedUpManager::Instance();
    if (!manager) return;
    manager->UnRegisterSpeedUpHub(_HandleStateSpeedUp);
    manager->UnRegisterSpeedUpTime(_HandleTimeSpeedUp);
}

void UISpeedUpHub::OnStateSpeedUp(bool isRunning) {
    if (GameObject* group = _TransformTimeProcess.Get()) group->SetActive(isRunning);
    if (GameObject* icon = _TransformSpeedUpIcon.Get()) icon->SetActive(!isRunning);
}

void UISpeedUpHub::OnTimeSpeedUp(const std::string& text) {
    if (Text* label = _TextProcessTimeOnHud.Get()) label->SetText(text);
}

}  // namespace mm

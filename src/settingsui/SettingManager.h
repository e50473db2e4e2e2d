#pragma once
// SettingManager: the settings popup's dialog — opening it freezes the board and shows the
// HUD's coin bar; closing it gives both back.

#include "engine/core/Object.h"
#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

namespace mm {

class UISettingManager;

class SettingManager : public Singleton<SettingManager>, public IDialog {
public:
    void SetView(UISettingManager* view) { _UISettingManager = view; }
    UISettingManager* View() const { return _UISettingManager.Get(); }
    bool WantsUpdate() const override { return false; }

    void EnableHud() override;
    void DisableHud() override;

private:
    Ref<UISettingManager> _UISettingManager;
};

}  // namespace mm

#pragma once
// A merge scene with only what the speed-up and offline popups need: the event bus, the
// application manager, the message box, a pool manager, a 720 x 1280 canvas with both popups.
// The preference store is in memory and the game's own tables and texts are loaded. Events
// posted on the bus are recorded.

#include "scenes/features/offline/OfflinePopup.h"
#include "scenes/features/speedup/SpeedUpPopup.h"
#include "src/pool/PoolManager.h"
#include "src/shell/ActionManagerExtension.h"
#include "tests/harness/PopupSceneTest.h"

#include <any>
#include <optional>
#include <vector>

namespace mm {

// Records one event of the bus: the bool it carried, or none.
class EventLog : public Component {
public:
    std::vector<std::optional<bool>> posted;
    void Listen(ActionEnums::ActionID id) {
        ActionManagerExtension::RegisterActionEvent(this, id, ActionCallback::From(this, &EventLog::On));
    }
    void On(const std::any& param) {
        const bool* value = std::any_cast<bool>(&param);
        posted.push_back(value ? std::optional<bool>(*value) : std::nullopt);
    }
};

class FeatureFixture : public PopupSceneTest {
protected:
    void SetUp() override {
        PopupSceneTest::SetUp();
        pools = AddManager<PoolManager>(managers, "Pool Manager");
    }

    EventLog* Listen(ActionEnums::ActionID id) {
        auto* log = GameObject::Create("Event Log")->AddComponent<EventLog>();
        log->Listen(id);
        return log;
    }

    PoolManager* pools = nullptr;
};

}  // namespace mm

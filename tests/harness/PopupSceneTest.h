#pragma once
// Feature popups over the merge scene's shell: the game's English texts, an empty "Scene-Dev",
// the event bus, the application manager and the message box with its popup on a "Popups"
// canvas. A test builds its own popups on `canvas`.

#include "engine/i18n/Localization.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/popups/PopupScenes.h"
#include "src/features/message/MessageManager.h"
#include "tests/harness/FeatureSceneTest.h"

namespace mm {

class PopupSceneTest : public FeatureSceneTest {
protected:
    void SetUp() override {
        FeatureSceneTest::SetUp();
        Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
        Localization::Shared().SetLanguage("en");
        LoadEmptyScene("Scene-Dev");
        managers = AddShellManagers();
        app = ApplicationManager::Instance();
        message = AddManager<MessageManager>(managers, "Message Manager");
        canvas = MakeCanvas("Popups", 10);
        BuildMessagePopup(canvas->GetTransform());
    }

    Transform* managers = nullptr;
    ApplicationManager* app = nullptr;
    MessageManager* message = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace mm

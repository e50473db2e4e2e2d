#pragma once
// The settings and language popups built as the merge scene builds them, over the real tables,
// texts and an in-memory preference store, on a 720 x 1280 screen.

#include "engine/i18n/Localization.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/settings/SettingsPopup.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/settingsui/SettingManager.h"
#include "src/settingsui/UILanguageManager.h"
#include "src/settingsui/UISettingManager.h"
#include "src/shell/ActionManagerExtension.h"
#include "tests/harness/FeatureSceneTest.h"

namespace mm {

class SettingsFixture : public FeatureSceneTest {
protected:
    void SetUp() override {
        FeatureSceneTest::SetUp();
        Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
    }

    // The scene's managers, then both popups; `stored` is the player's language (none: new).
    void Build(const char* stored = nullptr) {
        if (stored) PlayerPrefs::SetString("PlayerLanguage", stored);
        PlayerData::Load();
        Transform* managers = AddShellManagers();
        AddManager<ApplicationLanguage>(managers, "Application Language");
        ActionManagerExtension::RegisterActionEvent(
            nullptr, ActionEnums::ActionID::RefreshLanguage,
            ActionCallback([this](const std::any&) { ++LanguagePosts; }));
        Root = MakeCanvas("Canvas", 10)->GetGameObject();
        BuildSettingsPopup(Root->GetTransform());
        BuildLanguagePopup(Root->GetTransform());
        Frames(1);
        Settings = SettingManager::Instance();
        View = Settings->View();
        Language = UILanguageManager::Instance();
    }

    template <class T = Button>
    T* FindNamed(const std::string& name) const {
        return FeatureSceneTest::FindNamed<T>(Root, name);
    }

    // The knob's offset along its track.
    float KnobX(const std::string& switchName) {
        return FindNamed(switchName)->GetTransform()->Find("Knob")->LocalPosition().x;
    }

    Button* LanguageButton(std::string_view code) const {
        for (const auto& entry : Language->Buttons())
            if (entry.code == code) return entry.button.Get();
        return nullptr;
    }

    GameObject* Root = nullptr;
    SettingManager* Settings = nullptr;
    UISettingManager* View = nullptr;
    UILanguageManager* Language = nullptr;
    int LanguagePosts = 0;
};

}  // namespace mm

#pragma once
// The settings and language popups built as the merge scene builds them, over the real tables,
// texts and an in-memory preference store, on a 720 x 1280 screen.

#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/settings/SettingsPopup.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/settingsui/SettingManager.h"
#include "src/settingsui/UILanguageManager.h"
#include "src/settingsui/UISettingManager.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace mm {

class SettingsFixture : public ::testing::Test {
protected:
    static std::shared_ptr<const GameData> Tables() {
        static std::shared_ptr<const GameData> data = [] {
            GameDataResult result = GameData::Load(MM_SOURCE_DIR "/assets/data");
            EXPECT_TRUE(result.IsOk()) << result.Error;
            return result.Data;
        }();
        return data;
    }

    void SetUp() override {
        Reset();
        GameData::SetCurrent(Tables());
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
    }
    void TearDown() override {
        Reset();
        PlayerPrefs::Close();
    }
    static void Reset() {
        Runtime::Shutdown();
        Routines::StopAll();
        BuildSettings::Clear();
        Tweens::KillAll();
        Time::Reset();
        UIInput::Reset();
        Input::Reset();
        Canvas::SetScreenSize({720, 1280});
        Canvas::SetSafeAreaInsets({});
    }

    // The scene's managers, then both popups; `stored` is the player's language (none: new).
    void Build(const char* stored = nullptr) {
        if (stored) PlayerPrefs::SetString("PlayerLanguage", stored);
        PlayerData::Load();
        Transform* managers = GameObject::Create("Managers")->GetTransform();
        GameObject::Create("Action Event Dispatcher", managers)->AddComponent<ActionEventDispatcher>();
        GameObject::Create("Application Manager", managers)->AddComponent<ApplicationManager>();
        GameObject::Create("Application Language", managers)->AddComponent<ApplicationLanguage>();
        ActionManagerExtension::RegisterActionEvent(
            nullptr, ActionEnums::ActionID::RefreshLanguage,
            ActionCallback([this](const std::any&) { ++LanguagePosts; }));
        Root = MakeCanvas("Canvas", 10)->GetGameObject();
        BuildSettingsPopup(Root->GetTransform());
        BuildLanguagePopup(Root->GetTransform());
        Runtime::Step(1.0f / 60);
        Settings = SettingManager::Instance();
        View = Settings->View();
        Language = UILanguageManager::Instance();
    }

    static void Step(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Runtime::Step(1.0f / 60);
    }

    // A finger press and release on the middle of `button`, a frame each.
    static void Tap(const Component* button) {
        glm::vec2 at = button->GetComponent<RectTransform>()->ScreenPosition();
        UIInput::Process({at, true, true, false});
        UIInput::Process({at, false, false, true});
        Runtime::Step(1.0f / 60);
    }

    template <class T = Button>
    T* FindNamed(const std::string& name) const {
        for (T* item : Root->GetComponentsInChildren<T>(true))
            if (item->GetGameObject()->Name() == name) return item;
        return nullptr;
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

#pragma once
// The base of the feature tests: a merge scene built piece by piece over the real tables and an
// empty in-memory preference store, on the designed 720 x 1280 screen. Every global the scene
// touches is reset before and after each test, so tests do not leak into each other.

#include "engine/core/BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "src/board/BoardHooks.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/startup/ApplicationManager.h"
#include "tests/harness/FakeAds.h"
#include "tests/harness/ShippedManagers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mm {

class FeatureSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // The game's tables, loaded once per test program.
    static std::shared_ptr<const GameData> Tables() {
        static const std::shared_ptr<const GameData> data = [] {
            GameDataResult result = GameData::Load(MM_SOURCE_DIR "/assets/data");
            EXPECT_TRUE(result.IsOk()) << result.Error;
            return result.Data;
        }();
        return data;
    }

    void SetUp() override {
        Reset();
        // Feature texts show time in whole seconds: a running clock could turn a second over
        // between what a test does and what it reads.
        Clock::Stop(std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()));
        GameData::SetCurrent(Tables());
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
    }
    void TearDown() override {
        Reset();
        Clock::Resume();
        PlayerPrefs::Close();
    }

    // Between the cases of a table too; the clock stays stopped where the test left it.
    static void Reset() {
        Runtime::Shutdown();
        Routines::StopAll();
        BuildSettings::Clear();
        Tweens::KillAll();
        Time::Reset();
        UIInput::Reset();
        Input::Reset();
        Clock::SetOffset({});
        BoardHooks::Reset();
        Canvas::SetScreenSize({720, 1280});
        Canvas::SetSafeAreaInsets({});
    }

    // An empty scene of that name is the active one.
    static void LoadEmptyScene(const char* name) {
        BuildSettings::Clear();
        BuildSettings::Add(name, [] {});
        SceneManager::LoadSceneImmediate(0);
    }

    // "Managers" with the event bus and the application manager, the two every popup talks to;
    // a test adds the rest under it with `AddManager`.
    static Transform* AddShellManagers() {
        Transform* managers = GameObject::Create("Managers")->GetTransform();
        AddManager<ActionEventDispatcher>(managers, "Action Event Dispatcher");
        AddManager<ApplicationManager>(managers, "Application Manager");
        return managers;
    }
    // Only managers the shipped merge scene holds; the ad services are replaced with `AddAds`.
    template <class T>
    static T* AddManager(Transform* managers, const char* name) {
        static_assert(IsShippedManager<T>, "the shipped merge scene has no such manager");
        return GameObject::Create(name, managers)->AddComponent<T>();
    }
    static FakeAds* AddAds(Transform* parent = nullptr, const char* name = "Ads Manager") {
        return GameObject::Create(name, parent)->AddComponent<FakeAds>();
    }

    static void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) Runtime::Step(dt);
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // A finger press and release on the middle of `target`, in one frame's input.
    static void PressAndRelease(const Component* target) {
        const glm::vec2 at = target->GetComponent<RectTransform>()->ScreenPosition();
        UIInput::Process({at, true, true, false});
        UIInput::Process({at, false, false, true});
    }
    // As the player taps: press and release, then the frame that handles them.
    static void Tap(const Component* target) {
        PressAndRelease(target);
        Frames(1);
    }

    // The first object called `name` at or below `transform`, depth first.
    static Transform* FindIn(Transform* transform, const std::string& name) {
        if (transform->GetGameObject()->Name() == name) return transform;
        for (Transform* child : transform->Children()) {
            if (Transform* found = FindIn(child, name)) return found;
        }
        return nullptr;
    }
    // The first `T` below `root` on an object called `name`; hidden ones too unless told not to.
    template <class T = Button>
    static T* FindNamed(const GameObject* root, const std::string& name, bool isIncludingHidden = true) {
        for (T* item : root->GetComponentsInChildren<T>(isIncludingHidden))
            if (item->GetGameObject()->Name() == name) return item;
        return nullptr;
    }
};

}  // namespace mm

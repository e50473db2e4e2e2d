#pragma once
// A merge scene reduced to what the HUD talks to: the event bus, the frame timer, the
// application manager, the message box, the sound manager, the pools and the board, with the
// HUD built as the game builds it.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "scenes/features/hud/HudScene.h"
#include "src/board/BoardBuilder.h"
#include "src/board/BoardHooks.h"
#include "src/board/GameManager.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/message/MessageManager.h"
#include "src/pool/PoolManager.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/Contains.h"
#include "src/shell/TimeManager.h"
#include "src/sound/SoundManager.h"
#include "src/startup/ApplicationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mm {

// What the tap box reported besides the box it dropped.
struct TapBoxReports {
    int tutorialSteps = 0;
    int missionEvents = 0;
};

class HudFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        Reset();
        PlayerPrefs::OpenInMemory();
        static const std::shared_ptr<const GameData> data = GameData::Load(MM_SOURCE_DIR "/assets/data").Data;
        ASSERT_TRUE(data);
        GameData::SetCurrent(data);
        PlayerData::Load();
        _Log = std::make_unique<LogCapture>();
    }
    void TearDown() override {
        Reset();
        PlayerPrefs::Close();
    }
    static void Reset() {
        Runtime::Shutdown();
        Routines::StopAll();
        Time::Reset();
        UIInput::Reset();
        BoardHooks::Reset();
        Canvas::SetScreenSize({720, 1280});
        Canvas::SetSafeAreaInsets({});
    }

    // The managers, the board (unless left out), then the HUD; `Boot` runs the first frame,
    // where they start.
    void Build(bool isWithBoard = true) {
        Transform* managers = GameObject::Create("Managers")->GetTransform();
        GameObject::Create("Action Event Dispatcher", managers)->AddComponent<ActionEventDispatcher>();
        GameObject::Create("Time Manager", managers)->AddComponent<TimeManager>();
        _App = GameObject::Create("Application Manager", managers)->AddComponent<ApplicationManager>();
        _Messages = GameObject::Create("Message Manager", managers)->AddComponent<MessageManager>();
        GameObject::Create("Sound Manager", managers)->AddComponent<SoundManager>();
        GameObject::Create("Pool Manager", managers)->AddComponent<PoolManager>();
        if (isWithBoard) _Board = BoardBuilder::Build().gameManager;
        _Hud = BuildHud();
        BoardHooks::Shared().PostCompletedTutorialHowToPlayGame = [this] { ++_Reports.tutorialSteps; };
        _Hud->Links().PostMissionTapOnBox = [this] { ++_Reports.missionEvents; };
    }
    void Boot() {
        Build();
        Frames(1);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::Step(kFrame);
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Cars the record holds on the board (boxes open into cars once they have landed).
    static int CarsOnBoard() {
        int cars = 0;
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 5; ++y) cars += PlayerData::LoadLevelItemStatic(x, y) > 0 ? 1 : 0;
        }
        return cars;
    }
    void FillBoard() {
        while (_Board->IsFreeIndexGrid()) _Board->SetRandomTouchBoxReward();
        Seconds(1);
    }

    // The HUD object called `name` (first match, depth first).
    RectTransform* Find(const std::string& name) const {
        Transform* found = FindIn(_Hud->GetTransform(), name);
        return found ? found->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    }
    static Transform* FindIn(Transform* transform, const std::string& name) {
        if (transform->GetGameObject()->Name() == name) return transform;
        for (Transform* child : transform->Children()) {
            if (Transform* found = FindIn(child, name)) return found;
        }
        return nullptr;
    }
    // A finger tap at the centre of an element.
    static void TapOn(const RectTransform* rect) {
        const glm::vec2 at = rect->ScreenPosition();
        UIInput::Process({at, true, true, false});
        UIInput::Process({at, false, false, true});
    }
    int SoundsPlayed(const char* key) const {
        return _Log->Count(std::string("[Sound Manager] Play the sound of game ... ") + key);
    }
    const UIGameManager::SceneRefs& Refs() const { return _Hud->GetSceneRefs(); }

    UIGameManager* _Hud = nullptr;
    ApplicationManager* _App = nullptr;
    MessageManager* _Messages = nullptr;
    GameManager* _Board = nullptr;
    TapBoxReports _Reports;
    std::unique_ptr<LogCapture> _Log;
};

}  // namespace mm

#pragma once
// A merge scene reduced to what the HUD talks to: the event bus, the frame timer, the
// application manager, the message box, the sound manager, the pools and the board, with the
// HUD built as the game builds it.

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/features/hud/HudScene.h"
#include "src/board/BoardBuilder.h"
#include "src/features/hud/UIGameManager.h"
#include "src/shell/Contains.h"
#include "tests/harness/BoardSceneTest.h"

#include <memory>
#include <string>

namespace mm {

// What the tap box reported besides the box it dropped.
struct TapBoxReports {
    int tutorialSteps = 0;
    int missionEvents = 0;
};

class HudFixture : public BoardSceneTest {
protected:
    void SetUp() override {
        BoardSceneTest::SetUp();
        _Log = std::make_unique<LogCapture>();
    }

    // The managers, the board (unless left out), then the HUD; `Boot` runs the first frame,
    // where they start.
    void Build(bool isWithBoard = true) {
        AddBoardManagers();
        _App = ApplicationManager::Instance();
        _Messages = MessageManager::Instance();
        if (isWithBoard) _Board = BoardBuilder::Build().gameManager;
        _Hud = BuildHud();
        BoardHooks::Shared().PostCompletedTutorialHowToPlayGame = [this] { ++_Reports.tutorialSteps; };
        _Hud->Links().PostMissionTapOnBox = [this] { ++_Reports.missionEvents; };
    }
    void Boot() {
        Build();
        Frames(1);
    }
    // Cars the record holds on the board (boxes open into cars once they have landed).
    static int CarsOnBoard() {
        int cars = 0;
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 5; ++y) cars += PlayerData::LoadLevelItemStatic(x, y) > 0 ? 1 : 0;
        }
        return cars;
    }

    // The HUD object called `name` (first match, depth first).
    RectTransform* Find(const std::string& name) const {
        Transform* found = FindIn(_Hud->GetTransform(), name);
        return found ? found->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    }
    int SoundsPlayed(const char* key) const {
        return _Log->Count(std::string("[Sound Manager] Play the sound of game ... ") + key);
    }
    const UIGameManager::SceneRefs& Refs() const { return _Hud->GetSceneRefs(); }

    UIGameManager* _Hud = nullptr;
    ApplicationManager* _App = nullptr;
    MessageManager* _Messages = nullptr;
    TapBoxReports _Reports;
    std::unique_ptr<LogCapture> _Log;
};

}  // namespace mm

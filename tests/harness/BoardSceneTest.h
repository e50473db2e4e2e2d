#pragma once
// A merge scene with the board: the shell's managers that the board, the HUD and the tutorial
// talk to (the event bus, the frame timer, the application manager, the message box, the sound
// manager and the pools). A test builds the board into `_Board`.

#include "src/board/GameManager.h"
#include "src/features/message/MessageManager.h"
#include "src/pool/PoolManager.h"
#include "src/shell/TimeManager.h"
#include "src/sound/SoundManager.h"
#include "tests/harness/FeatureSceneTest.h"

namespace mm {

class BoardSceneTest : public FeatureSceneTest {
protected:
    static Transform* AddBoardManagers() {
        Transform* managers = AddShellManagers();
        AddManager<TimeManager>(managers, "Time Manager");
        AddManager<MessageManager>(managers, "Message Manager");
        AddManager<SoundManager>(managers, "Sound Manager");
        AddManager<PoolManager>(managers, "Pool Manager");
        return managers;
    }

    // New cars from boxes until no cell is free, then a second for them to land.
    void FillBoard() {
        while (_Board->IsFreeIndexGrid()) _Board->SetRandomTouchBoxReward();
        Seconds(1);
    }

    GameManager* _Board = nullptr;
};

}  // namespace mm

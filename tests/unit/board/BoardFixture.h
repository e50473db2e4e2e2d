#pragma once
// A merge board in an empty scene with small tables, an in-memory preference store and a pointer
// driven in window pixels (1 scene unit = 100 pixels, scene origin at the window's centre).

#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/board/BasePlaneComponent.h"
#include "src/board/BoardBuilder.h"
#include "src/board/BoardHooks.h"
#include "src/board/EarningManager.h"
#include "src/board/GameActionManager.h"
#include "src/board/GameManager.h"
#include "src/board/GameMovingManager.h"
#include "src/board/NodeGridComponent.h"
#include "src/data/GameConfig.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/pool/PoolManager.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/Contains.h"
#include "src/startup/ApplicationManager.h"
#include "tests/unit/core/CoreFixture.h"

#include <memory>

namespace mm {

// Player level -> (experience to leave it, usable cells, track places).
struct LevelRow {
    int level, exp, maxItem, inPlay;
};

class BoardFixture : public CoreFixture {
protected:
    static constexpr int kTopCar = 8;

    void SetUp() override {
        CoreFixture::SetUp();
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Input::Install();
        BoardHooks::Reset();
        Contains::MultiRewardCoins = 0;
        Contains::FlightMultiRewardCoins = 0;
        PlayerData::HasParkingTime = false;
        Random::Seed(11);
        SetTables(
            {{1, 10, 4, 1}, {2, 20, 8, 2}, {3, 30, 9, 3}, {4, 40, 10, 3}, {5, 50, 12, 4}, {15, 100, 20, 6}});
    }

    void TearDown() override {
        CoreFixture::TearDown();
        BoardHooks::Reset();
        Input::Reset();
    }

    // Cars 1..kTopCar: level L earns 2L per second, laps in 5 s and grants L + 2 experience.
    static void SetTables(std::initializer_list<LevelRow> levels) {
        auto data = std::make_shared<GameData>();
        for (int level = 1; level <= kTopCar; ++level) {
            ItemNodeData car;
            car.Level = level;
            car.ProfitPerSec = 2.0f * level;
            car.PerCircleTime = 5;
            car.Exp = level + 2;
            data->ItemNodes._ItemNodeDatas.push_back(car);
            data->DisplayItemImage._Item.push_back({level, "car_" + std::to_string(level)});
            data->MovingItemImage._Item.push_back({level, "car_top_" + std::to_string(level)});
        }
        for (const LevelRow& row : levels)
            data->Levels._LevelProperties.push_back({row.level, row.exp, row.maxItem, row.inPlay});
        GameData::SetCurrent(data);
    }

    static glm::vec2 Pixel(glm::vec3 world) { return {world.x * 100 + 360, 640 - world.y * 100}; }

    // Starts the board of `playerLevel` from whatever the store holds.
    void Boot(int playerLevel) {
        PlayerData::Load();
        PlayerData::Level = playerLevel;
        PlayerData::SaveLevel();
        BuildSettings::Add("Scene-Dev", [] {});
        SceneManager::LoadSceneImmediate(0);
        GameObject* services = GameObject::Create("Services");
        services->AddComponent<ActionEventDispatcher>();
        services->AddComponent<PoolManager>();
        services->AddComponent<ApplicationManager>();
        board = BoardBuilder::Build(layout);
        game = board.gameManager;
        game->SetScreenToWorld(
            [](glm::vec2 px) { return glm::vec3((px.x - 360) / 100, (640 - px.y) / 100, 0); });
        Frames(1);
    }

    // Takes everything down and starts again from the store.
    void Restart() {
        int level = PlayerData::Level;
        CoreFixture::Reset();
        Input::Reset();
        Input::Install();
        Boot(level);
    }

    glm::vec3 Cell(int x, int y) { return game->GetPositionWithIndex(x, y); }

    // Press at `from`, hold while moving to `to`, release there; then let animations end.
    void Drag(glm::vec3 from, glm::vec3 to, int settleFrames = 70) {
        Input::InjectDown(Pixel(from));
        Frames(1);
        Input::InjectMove(Pixel(to));
        Frames(2);
        Input::InjectUp(Pixel(to));
        Frames(settleFrames);
    }
    void Tap(glm::vec3 at) { Drag(at, at); }

    NodeComponent* Item(int x, int y) { return game->GetNodeInGrid(x, y); }
    int ItemLevel(int x, int y) {
        NodeComponent* item = Item(x, y);
        return item ? item->GetLevel() : -1;
    }
    bool IsFree(int x, int y) {
        const auto& xs = game->GetFreeIndexXColumn();
        const auto& ys = game->GetFreeIndexYColumn();
        for (size_t i = 0; i < xs.size(); ++i)
            if (xs[i] == x && ys[i] == y) return true;
        return false;
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    BoardLayout layout;
    Board board;
    GameManager* game = nullptr;
};

}  // namespace mm

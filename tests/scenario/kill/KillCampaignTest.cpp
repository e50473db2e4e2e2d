// The kill campaign: a scripted game (boxes, merges, purchases, the exchange, the wheel, missions,
// the bonus, a speed-up, a merge reward, the track and offline earnings, a parking trip) is played
// once to the end, reading the store after every frame. Each step of the script must move the
// store from the state before it straight to the state after it, so that a kill at any frame
// loses nothing and pays nothing twice. Then child processes play the same game and are killed
// at random frames: the store must hold exactly what that frame had committed, and a restart on
// the folder must keep it.
//
// MM_KILL_RUNS sets the number of kills (the suite runs a few; scripts/kill-campaign runs
// hundreds), MM_KILL_SEED the draw of the frames; MM_KILL_SHOW_STEPS prints the store after each step.

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "scenes/DevControls.h"
#include "src/board/BasePlaneComponent.h"
#include "src/board/GameManager.h"
#include "src/data/MissionEnums.h"
#include "src/data/PlayerData.h"
#include "src/features/bonus/BonusManager.h"
#include "src/features/bonus/UIBonusManager.h"
#include "src/features/diamonds/CocaManager.h"
#include "src/features/missions/MissionManager.h"
#include "src/features/offline/OfflineManager.h"
#include "src/features/shop/ShopManager.h"
#include "src/features/shop/UIItemView.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/features/unlock/UIUnlockManager.h"
#include "src/features/unlock/UnlockManager.h"
#include "src/features/wheel/WheelLuckyManager.h"
#include "src/shell/Helper.h"
#include "tests/harness/BoardPlay.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

using namespace mm;

namespace {

namespace fs = std::filesystem;

// What the player owns, as the store holds it: amounts, cars, stages, purchases. Stamps,
// countdowns and progress counters change on their own and are left out.
using Digest = std::map<std::string, std::string>;

bool IsValue(const std::string& key) {
    static const char* const exact[] = {
        "PlayerCoins",
        "PlayerCoinsUnit",
        "PlayerCoca",
        "PlayerCocaUnit",
        "PlayerDiamonds",
        "PlayerExp",
        "PlayerLevel",
        "PlayerLevelUnlocked",
        "PlayerNumberTurnSpin",
        "PlayerOfflineRevenue",
        "PlayerOfflineRevenueUnit",
        "PlayerTotalTimeMultiRewardCoins",
        "ShopTotalBuyTimeSaved",
        "bestScore",
        "settings_CoinsCountID",
    };
    static const char* const prefixes[] = {"ItemStatic-", "ItemMoving-", "MissionLevel-", "ShopBuyTimeItem-"};
    for (const char* name : exact)
        if (key == name) return true;
    for (const char* prefix : prefixes)
        if (key.rfind(prefix, 0) == 0) return true;
    return false;
}

// Read straight from the database file with SQLite, apart from the game's own store.
Digest ReadStore(const std::string& dataDir) {
    Digest digest;
    sqlite3* db = nullptr;
    const std::string path = dataDir + "/prefs.db";
    if (!fs::exists(path) || sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return digest;
    }
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const unsigned char* value = sqlite3_column_text(select, 1);
            if (IsValue(key)) digest[key] = value ? reinterpret_cast<const char*>(value) : "";
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return digest;
}

std::string Text(const Digest& digest) {
    std::ostringstream out;
    for (const auto& [key, value] : digest) out << key << '=' << value << ';';
    return out.str();
}

Digest Parse(const std::string& line) {
    Digest digest;
    std::istringstream in(line);
    std::string pair;
    while (std::getline(in, pair, ';')) {
        const size_t equal = pair.find('=');
        if (equal != std::string::npos) digest[pair.substr(0, equal)] = pair.substr(equal + 1);
    }
    return digest;
}

// Lap earnings change the coins from frame to frame while a car is on the track.
const std::vector<std::string> kLapKeys{"PlayerCoins", "PlayerCoinsUnit"};
// An hour away ends the coin boost.
const std::vector<std::string> kHourAwayKeys{"PlayerCoins", "PlayerCoinsUnit",
                                             "PlayerTotalTimeMultiRewardCoins"};

Digest Without(Digest digest, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) digest.erase(key);
    return digest;
}

Digest WithoutCoins(const Digest& digest) {
    return Without(digest, kLapKeys);
}

// Every frame of the script goes through here: the reference run records the store, a kill run
// dies at its frame.
struct FrameWatch {
    static inline int frame = 0;
    static inline int killAt = -1;
    static inline std::string dataDir;
    static inline std::ofstream* record = nullptr;

    static void OnFrameEnd() {
        ++frame;
        if (frame == killAt) raise(SIGKILL);
        if (record) *record << Text(ReadStore(dataDir)) << '\n';
    }
};

struct Step {
    const char* name;
    std::function<void(GameHarness&)> play;
    // Keys that change on their own during the step.
    std::vector<std::string> changing = {};
};

glm::vec2 PixelOfUi(const char* name) {
    GameObject* object = World::Find(name);
    RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->ScreenPosition() : glm::vec2(-1);
}

std::vector<glm::ivec2> CellsOfLevel(int level) {
    std::vector<glm::ivec2> cells;
    GameManager* board = GameManager::Instance();
    for (int y = 0; y < board->_MaxRow; ++y)
        for (int x = 0; x < board->_MaxColumn; ++x)
            if (NodeComponent* node = board->GetNodeInGrid(x, y); node && node->GetLevel() == level)
                cells.push_back({x, y});
    return cells;
}

void OpenBoxes(GameHarness& game) {
    GameManager* board = GameManager::Instance();
    for (int y = 0; y < board->_MaxRow; ++y)
        for (int x = 0; x < board->_MaxColumn; ++x)
            if (NodeComponent* node = board->GetNodeInGrid(x, y); node && CarLevelAt({x, y}) == 0) {
                game.Tap(CellPixel(x, y));
                game.StepSeconds(0.5f);
            }
}

void MergeTwo(GameHarness& game, int level) {
    std::vector<glm::ivec2> cells = CellsOfLevel(level);
    ASSERT_GE(cells.size(), 2u) << "level " << level;
    game.Drag(CellPixel(cells[0].x, cells[0].y), CellPixel(cells[1].x, cells[1].y));
    game.StepSeconds(2);
    UnlockManager::Instance()->DisableHud();  // the new car's popup
    game.StepSeconds(0.5f);
}

void SpinTheWheel(GameHarness& game) {
    WheelLuckyManager* wheel = WheelLuckyManager::Instance();
    wheel->EnableWheelLuckyManager();
    wheel->DoSpin();  // as the advert's completion does
    game.StepSeconds(5);
    wheel->TapToGetReward();
    game.StepSeconds(2);
    wheel->DisableWheelLuckyManager();
    game.StepSeconds(0.5f);
}

UIItemView* ShopItem(int level) {
    for (UIItemView* item : World::FindObjectsOfType<UIItemView>())
        if (item->Level() == level && item->CurrencyId() == CurrencyEnums::CurrencyId::Cash) return item;
    return nullptr;
}

std::vector<Step> Script() {
    auto box = [](int level) {
        return [level](GameHarness& game) {
            DevDropBox(level);
            game.StepSeconds(0.6f);
        };
    };
    return {
        {"a box of level 1", box(1)},
        {"another box of level 1", box(1)},
        {"the boxes opened", OpenBoxes},
        {"a merge to level 2", [](GameHarness& game) { MergeTwo(game, 1); }},
        {"a box of level 2", box(2)},
        {"its box opened", OpenBoxes},
        {"a merge to level 3", [](GameHarness& game) { MergeTwo(game, 2); }},
        {"coins from the developer controls",
         [](GameHarness& game) {
             DevAddCoins(5, 2);
             game.StepSeconds(0.2f);
         }},
        {"a car bought in the shop",
         [](GameHarness& game) {
             ShopManager::Instance()->EnableShop();
             game.StepSeconds(0.5f);
             UIItemView* item = ShopItem(1);
             ASSERT_NE(item, nullptr);
             item->TouchDown();
             game.StepSeconds(0.5f);
             ShopManager::Instance()->DisableShop();
             game.StepSeconds(0.5f);
         }},
        {"coins exchanged for coca",
         [](GameHarness& game) {
             CocaManager* coca = CocaManager::Instance();
             ASSERT_NE(coca, nullptr);
             coca->EnableHud();
             coca->MaxValue();
             coca->ExchangeValue();
             coca->DisableHud();
             game.StepSeconds(0.5f);
         }},
        {"a wheel spin, its reward collected", SpinTheWheel},
        {"a second spin", SpinTheWheel},
        {"a third spin", SpinTheWheel},
        {"a mission's cash",
         [](GameHarness& game) {
             MissionManager::Instance()->OnGetReward(MissionEnums::MissionId::BuyItem);
             game.StepSeconds(2);
         }},
        {"a mission's diamonds",
         [](GameHarness& game) {
             MissionManager::Instance()->OnGetReward(MissionEnums::MissionId::GetBonus);
             game.StepSeconds(2);
         }},
        {"the bonus",
         [](GameHarness& game) {
             BonusManager::Instance()->OnWatchAdsCompleted();
             game.StepSeconds(2);
         }},
        {"a speed-up bought with diamonds",
         [](GameHarness& game) {
             SpeedUpManager::Instance()->BuySpeedUpDiamonds();
             game.StepSeconds(1);
         }},
        {"a car on the track",
         [](GameHarness& game) {
             std::vector<glm::ivec2> cells = CellsOfLevel(3);
             ASSERT_FALSE(cells.empty());
             game.Drag(CellPixel(cells[0].x, cells[0].y),
                       PixelOf(GameManager::Instance()->GetPositionStartLine()));
             game.StepSeconds(3);
         },
         kLapKeys},
        {"a merge reward bought with diamonds",
         [](GameHarness& game) {
             GameManager::Instance()->OpenMergeReward();
             game.StepSeconds(0.5f);
             GameManager::Instance()->RewardCoinFromDiamond();
             game.StepSeconds(2);
         },
         kLapKeys},
        {"an hour away, then the offline offer",
         [](GameHarness& game) {
             game.Pause();
             game.AdvanceClock(3600);
             ASSERT_TRUE(game.Restart());
             ASSERT_TRUE(WaitForMergeBoard(game));
             game.StepSeconds(1);
         },
         kHourAwayKeys},
        {"the car back from the track",
         [](GameHarness& game) {
             std::vector<glm::ivec2> cells = CellsOfLevel(3);
             ASSERT_FALSE(cells.empty());
             // The offline popup holds the board's touch: the car is called back as a tap would.
             GameManager::Instance()->GetNodeInGrid(cells[0].x, cells[0].y)->TouchBusy();
             game.StepSeconds(4);
         },
         kLapKeys},
        {"the offline earnings collected",
         [](GameHarness& game) {
             OfflineManager::Instance()->DisableOfflineManager();
             game.StepSeconds(2);
         }},
        {"a trip to the parking puzzle and back",
         [](GameHarness& game) {
             game.Tap(PixelOfUi("Parking"));
             ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Game"; }, 5));
             game.StepSeconds(2);
             game.Tap(PixelOfUi("Back"));
             ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Scene-Dev"; }, 5));
             ASSERT_TRUE(WaitForMergeBoard(game));
             game.StepSeconds(1);
         }},
    };
}

// Every run starts from this store: a returning player of level 5 with two missions complete.
void SeedStore() {
    for (int id = 0; id < PlayerData::TutorialIdCount; ++id) PlayerData::SaveTutorial(id, true);
    PlayerData::Level = 5;
    PlayerData::SaveLevel();
    PlayerData::Diamonds = 40;
    PlayerData::SaveDiamonds();
    PlayerData::_LastTimeDailyQuest = Helper::GetUtcTimeString();
    PlayerData::SaveTimeDailyQuest();
    PlayerData::SaveMissionValue(static_cast<int>(MissionEnums::MissionId::BuyItem), 5);
    PlayerData::SaveMissionValue(static_cast<int>(MissionEnums::MissionId::GetBonus), 1);
    PlayerPrefs::Save();
}

const auto kClockStart = std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{12};

// Plays the script in this process on `dataDir`; frames are counted from the seeded boot on.
void PlayScript(const std::string& dataDir, int killAt, std::ofstream* record, std::ofstream* steps) {
    Clock::Stop(kClockStart);
    Clock::SetOffset(std::chrono::seconds{0});
    GameHarness game{HarnessOptions{.dataDir = dataDir}};
    if (!game.Boot()) _exit(3);
    SeedStore();
    FrameWatch::dataDir = dataDir;
    FrameWatch::killAt = killAt;
    FrameWatch::record = record;
    if (!game.Restart() || !WaitForMergeBoard(game)) _exit(4);
    Runtime::Hooks(FramePhase::FrameEnd).Add(Event<>::Handler::From(&FrameWatch::OnFrameEnd));
    for (const Step& step : Script()) {
        step.play(game);
        if (::testing::Test::HasFatalFailure()) _exit(5);
        if (steps) *steps << FrameWatch::frame << '\n';
    }
}

// Runs `body` in a child process; returns its wait status.
int InChild(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

class KillCampaignTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mm-kill-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(KillCampaignTest, AKillAtAnyFrameLosesNothingAndPaysNothingTwice) {
    // The reference run: the store after every frame, and the frame at which each step ends.
    const fs::path reference = root / "reference";
    fs::create_directories(reference);
    const int status = InChild([&] {
        std::ofstream record(root / "frames.txt"), steps(root / "steps.txt");
        PlayScript(reference.string(), -1, &record, &steps);
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reference run failed: " << status;
    const std::vector<std::string> frames = Lines(root / "frames.txt");
    const std::vector<std::string> stepEnds = Lines(root / "steps.txt");
    const std::vector<Step> script = Script();
    ASSERT_EQ(stepEnds.size(), script.size());
    ASSERT_FALSE(frames.empty());

    // Each step goes from the state before it to the state after it in one frame.
    int begin = 0;
    Digest before = Parse(frames.front());
    for (size_t i = 0; i < script.size(); ++i) {
        const int end = std::stoi(stepEnds[i]);
        ASSERT_GT(end, 0);
        const Digest after = Parse(frames[static_cast<size_t>(end - 1)]);
        auto seen = [&](const Digest& d) { return Without(d, script[i].changing); };
        for (int frame = begin; frame < end; ++frame) {
            const Digest now = seen(Parse(frames[static_cast<size_t>(frame)]));
            EXPECT_TRUE(now == seen(before) || now == seen(after))
                << script[i].name << ", frame " << frame + 1 << ":\n  before " << Text(seen(before))
                << "\n  now    " << Text(now) << "\n  after  " << Text(seen(after));
            if (HasFailure()) return;
        }
        if (std::getenv("MM_KILL_SHOW_STEPS")) std::printf("%s: %s\n", script[i].name, Text(after).c_str());
        before = after;
        begin = end;
    }
    EXPECT_NE(Text(Parse(frames.front())), Text(before)) << "the script changed nothing";

    // Kills at random frames: the store holds that frame's state, and a restart keeps it.
    const int runs = EnvInt("MM_KILL_RUNS", 6);
    const unsigned seed =
        static_cast<unsigned>(EnvInt("MM_KILL_SEED", static_cast<int>(std::random_device{}())));
    std::mt19937 draw(seed);
    std::uniform_int_distribution<int> killFrame(1, static_cast<int>(frames.size()));
    int restartsChecked = 0;
    for (int run = 0; run < runs; ++run) {
        const int killAt = killFrame(draw);
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", kill at frame " << killAt);
        const fs::path folder = root / ("kill-" + std::to_string(run));
        fs::create_directories(folder);
        const int killed = InChild([&] { PlayScript(folder.string(), killAt, nullptr, nullptr); });
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << "status " << killed;
        const Digest stored = ReadStore(folder.string());
        EXPECT_EQ(Text(stored), frames[static_cast<size_t>(killAt - 1)]);

        // The restart, on the clock of the start: whatever the kill's clock had reached is stamped already.
        const int restarted = InChild([&] {
            Clock::Stop(kClockStart);
            Clock::SetOffset(std::chrono::seconds{0});
            GameHarness game{HarnessOptions{.dataDir = folder.string()}};
            if (!game.Boot() || !WaitForMergeBoard(game)) _exit(4);
            game.StepSeconds(0.5f);
        });
        ASSERT_TRUE(WIFEXITED(restarted) && WEXITSTATUS(restarted) == 0)
            << "the restart failed: " << restarted;
        Digest afterRestart = ReadStore(folder.string());
        EXPECT_EQ(Text(WithoutCoins(afterRestart)), Text(WithoutCoins(stored)));
        ++restartsChecked;
        fs::remove_all(folder);
    }
    std::printf("[kill campaign] %zu frames, %zu steps, %d kills and restarts checked (seed %u)\n",
                frames.size(), script.size(), restartsChecked, seed);
}

}  // namespace

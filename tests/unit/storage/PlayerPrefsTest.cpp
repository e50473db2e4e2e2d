/*
 * Tests the key-value store from two sides: what its getters return, and what a second SQLite
 * connection finds in the file. A typical test opens the store in its own folder, makes changes,
 * lets a frame end, a save, a pause or a close store them, and looks again, often after reopening.
 * The store is reached through static calls, so the whole process shares one, and changes stay
 * pending in memory until something commits them. The later tests cover blocked commits,
 * unreadable rows, a missing folder and the backup file.
 */
#include "StorageFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

using namespace mm;

namespace {

class PlayerPrefsTest : public StorageFixture {
protected:
    // Closing stores what is still pending and opening starts from the file, so values read after
    // this call have been through the database. A failing ASSERT here ends only this helper; the
    // calling test runs on.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    }
};

struct Entry {
    std::string key;
    PrefValue value;
};

// Edge values of each kind. None of them equals the defaults that ExpectHolds passes, so a lost
// value cannot look like a stored one. Strings with a zero byte give their length, 7 for "nul",
// the zero and "key", because a bare literal would end at the zero. Quotes and SQL in keys and
// texts must come back as plain data. NaN has its own test, as it compares unequal even to itself.
const std::vector<Entry> kEntries = {
    {"PlayerCoins", std::numeric_limits<int>::max()},
    {"PlayerLevel", std::numeric_limits<int>::min()},
    {"zero", 0},
    {"", 12},
    {"ItemMoving-{0}-{1}", 1.5f},
    {"negative zero", -0.0f},
    {"huge", std::numeric_limits<float>::max()},
    {"tiny", std::numeric_limits<float>::denorm_min()},
    {"infinite", std::numeric_limits<float>::infinity()},
    {"empty text", std::string()},
    {"ключ 鍵", std::string("héllo 世界")},
    {std::string("nul\0key", 7), std::string("a\0b", 3)},
    {"k'); DELETE FROM prefs; --", std::string("'); DROP TABLE prefs; --")},
    {"long", std::string(100000, 'x')},
};

TEST_F(PlayerPrefsTest, ValuesReadBackByKindBeforeAndAfterReopen) {
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    for (const Entry& entry : kEntries) Set(entry.key, entry.value);
    // Reading starts only after every key is set, so a key that overwrote another one is noticed.
    for (const Entry& entry : kEntries) ExpectHolds(entry.key, entry.value);
    Reopen();
    for (const Entry& entry : kEntries) ExpectHolds(entry.key, entry.value);
    ExpectAbsent("never set");
    EXPECT_EQ(PlayerPrefs::GetFloat("never set", 2.5f), 2.5f);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0);
}

// SQLite turns a NaN bound as a real into NULL, so this value can get lost where other floats do
// not. The default 1.0f would show such a loss.
TEST_F(PlayerPrefsTest, NotANumberSurvivesReopen) {
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Reopen();
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
}

// One sequence of changes run on a fresh store, with the keys that must remain and those that must
// be gone afterwards.
struct ChangeCase {
    const char* name;
    std::function<void()> changes;  // CommitFrame() inside marks a frame boundary
    std::map<std::string, PrefValue> expected;
    std::vector<std::string> absent;
};

TEST_F(PlayerPrefsTest, ChangesLandInMemoryAndInTheFile) {
    const std::vector<ChangeCase> cases = {
        {"another kind replaces the value",
         [] {
             PlayerPrefs::SetInt("a", 1);
             PlayerPrefs::CommitFrame();
             // The key is already stored as an int; ExpectHolds also checks that GetInt no longer
             // finds the old value.
             PlayerPrefs::SetString("a", "x");
         },
         {{"a", std::string("x")}},
         {}},
        {"delete a stored key",
         [] {
             PlayerPrefs::SetInt("a", 1);
             PlayerPrefs::SetInt("b", 2);
             PlayerPrefs::CommitFrame();
             PlayerPrefs::DeleteKey("a");
         },
         {{"b", 2}},
         {"a"}},
        {"delete then set in one frame",
         [] {
             PlayerPrefs::SetInt("a", 1);
             PlayerPrefs::CommitFrame();
             // Only the last change to a key within a frame counts: the file must end with 3, not
             // with the row deleted.
             PlayerPrefs::DeleteKey("a");
             PlayerPrefs::SetInt("a", 3);
         },
         {{"a", 3}},
         {}},
        {"set then delete in one frame",
         [] {
             // The key is never committed, so deleting it has to cancel a pending change and not
             // just a stored row.
             PlayerPrefs::SetInt("a", 1);
             PlayerPrefs::DeleteKey("a");
         },
         {},
         {"a"}},
        {"delete all then set in one frame",
         [] {
             PlayerPrefs::SetInt("a", 1);
             PlayerPrefs::SetFloat("b", 2);
             PlayerPrefs::CommitFrame();
             // Clearing has to reach the file before the set that follows it: "a" and "b" are
             // stored rows that must go, while "c" from the same frame must stay.
             PlayerPrefs::DeleteAll();
             PlayerPrefs::SetInt("c", 3);
         },
         {{"c", 3}},
         {"a", "b"}},
        {"delete all before the first commit",
         [] {
             PlayerPrefs::SetInt("a", 1);
             PlayerPrefs::DeleteAll();
         },
         {},
         {"a"}},
        {"delete a key that never existed",
         [] {
             PlayerPrefs::DeleteKey("zz");
             PlayerPrefs::SetInt("a", 1);
         },
         {{"a", 1}},
         {"zz"}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share key names, so each needs an empty store. Removing the database is enough
        // because no case pauses the app: with a backup beside it, opening would restore that
        // instead.
        std::filesystem::remove(DbPath());
        ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
        c.changes();
        // The first pass reads the open store, where the last changes are still pending; the
        // Reopen at its end makes the second pass read what reached the file.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
            for (const auto& [key, value] : c.expected) ExpectHolds(key, value);
            for (const std::string& key : c.absent) ExpectAbsent(key);
            Reopen();
        }
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, PendingChangesAreReadBeforeTheyAreStored) {
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    PlayerPrefs::SetInt("a", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
    // The second connection sees committed data only, so the value that GetInt just returned is
    // not there yet.
    EXPECT_EQ(Stored(DbPath(), "a"), std::nullopt);
    PlayerPrefs::CommitFrame();
    EXPECT_EQ(Stored(DbPath(), "a"), "5");
}

TEST_F(PlayerPrefsTest, EachFrameIsOneTransaction) {
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    // Commits are counted from here, so the checks below do not depend on what opening the store
    // commits.
    const int64_t start = PlayerPrefs::CommitCount();
    Runtime::Step(1.0f / 60);
    EXPECT_EQ(PlayerPrefs::CommitCount(), start) << "a frame without changes writes nothing";

    PlayerPrefs::SetInt("old", 1);
    Runtime::Step(1.0f / 60);
    PlayerPrefs::DeleteAll();
    // A clear, 50 sets, an overwrite and a delete all fall into one frame and make one commit.
    // With the frame that stored "old", that gives start + 2.
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i);
    PlayerPrefs::SetString("key7", "seven");
    PlayerPrefs::DeleteKey("key8");
    Runtime::Step(1.0f / 60);
    EXPECT_EQ(PlayerPrefs::CommitCount(), start + 2);
    EXPECT_EQ(Stored(DbPath(), "old"), std::nullopt);
    EXPECT_EQ(Stored(DbPath(), "key49"), "49");
    EXPECT_EQ(Stored(DbPath(), "key7"), "seven");
    EXPECT_EQ(Stored(DbPath(), "key8"), std::nullopt);

    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::CommitCount(), start + 3);
    // Nothing is pending for this save, and the two sets after it repeat the values already held,
    // so the count stays at start + 3.
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("key7", "seven");
    Runtime::Step(1.0f / 60);
    EXPECT_EQ(PlayerPrefs::CommitCount(), start + 3) << "nothing changed";
}

// A commit that cannot get the database keeps its changes and stores them once it can.
TEST_F(PlayerPrefsTest, FailedCommitKeepsTheChangesForTheNextFrame) {
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
    // Holds the write lock from another connection, so the store's commits fail until the COMMIT
    // below. The store is opened first, while the database is still free.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    Runtime::Step(1.0f / 60);
    // Made while the set of "b" is still waiting. The later change must win, so "b" never appears
    // in the file.
    PlayerPrefs::DeleteKey("b");
    Runtime::Step(1.0f / 60);
    EXPECT_EQ(log.Count("[PlayerPrefs] Could not store"), 1) << "one line for the whole streak";
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No new change is made here; an ordinary frame end is enough to store the waiting ones.
    Runtime::Step(1.0f / 60);
    EXPECT_EQ(Stored(DbPath(), "a"), "1");
    EXPECT_EQ(Stored(DbPath(), "b"), std::nullopt);
    EXPECT_TRUE(log.Contains("[PlayerPrefs] Storing changes works again"));
}

TEST_F(PlayerPrefsTest, SaveFrameEndPauseAndQuitStoreAtOnce) {
    const std::vector<std::pair<const char*, std::function<void()>>> triggers = {
        {"Save", [] { PlayerPrefs::Save(); }},
        {"frame end", [] { Runtime::Step(1.0f / 60); }},
        {"pause", [] { Application::SetPaused(true); }},
        {"quit", [] { Runtime::Shutdown(); }},
    };
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
        // Each round stores its own name, so a value left by the round before cannot pass the
        // check. The file is read before Close, which would store the value as well.
        PlayerPrefs::SetString("trigger", name);
        trigger();
        EXPECT_EQ(Stored(DbPath(), "trigger"), name);
        PlayerPrefs::Close();
        // Ends the pause, so the next round starts with a running app.
        Application::SetPaused(false);
    }
}

// Saves its state when the app goes to the background, as game components do.
class SavesOnPause : public Component {
public:
    void OnApplicationPause(bool paused) override {
        if (paused) PlayerPrefs::SetInt("SavedOnPause", 1);
    }
};

// The component sets its value during the pause itself, so the store must commit after components
// have handled the pause, or the value would still be pending.
TEST_F(PlayerPrefsTest, ValuesSetWhileThePauseIsHandledAreStored) {
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    GameObject::Create("saver")->AddComponent<SavesOnPause>();
    Application::SetPaused(true);
    EXPECT_EQ(Stored(DbPath(), "SavedOnPause"), "1");
}

TEST_F(PlayerPrefsTest, CloseUnhooksFromTheFrameLoop) {
    // Other code may have hooks too, so the test compares with the counts from before opening.
    const size_t frameEnd = Runtime::Hooks(FramePhase::FrameEnd).Count();
    const size_t shutdown = Runtime::Hooks(FramePhase::Shutdown).Count();
    const size_t pause = Application::PauseChanged().Count();
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));  // reopening must not hook twice
    EXPECT_EQ(Runtime::Hooks(FramePhase::FrameEnd).Count(), frameEnd + 1);
    PlayerPrefs::Close();
    EXPECT_EQ(Runtime::Hooks(FramePhase::FrameEnd).Count(), frameEnd);
    EXPECT_EQ(Runtime::Hooks(FramePhase::Shutdown).Count(), shutdown);
    EXPECT_EQ(Application::PauseChanged().Count(), pause);
}

TEST_F(PlayerPrefsTest, InMemoryStoreKeepsValuesAndCommitsPerFrame) {
    PlayerPrefs::OpenInMemory();
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    Runtime::Step(1.0f / 60);
    EXPECT_EQ(PlayerPrefs::CommitCount(), 1);
    ExpectHolds("a", 1);
    ExpectHolds("b", std::string("x"));
}

TEST_F(PlayerPrefsTest, UnreadableStoredValuesGiveTheDefaultAndALogLine) {
    // Kinds 1, 2 and 3 are int, float and text. The out of range value is 2 to the power of 40,
    // too large for a 32-bit int.
    struct Bad {
        const char* key;
        const char* sqlValues;  // kind, value
    };
    const std::vector<Bad> rows = {
        {"int stored as text", "1, 'abc'"}, {"int out of range", "1, 1099511627776"},
        {"int stored as real", "1, 2.5"},   {"float stored as text", "2, 'x'"},
        {"text stored as number", "3, 5"},  {"unknown kind", "9, 1"},
    };
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    PlayerPrefs::SetInt("good", 4);
    PlayerPrefs::Close();
    for (const Bad& row : rows)
        Exec(DbPath(),
             fmt::format("INSERT INTO prefs (key, kind, value) VALUES ('{}', {})", row.key, row.sqlValues));

    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 4);
    for (const Bad& row : rows) {
        ExpectAbsent(row.key);
        // ExpectAbsent asks for the key several times, yet one line per key is expected in the
        // log.
        EXPECT_EQ(log.Count(fmt::format("Ignoring the stored value of key \"{}\"", row.key)), 1) << row.key;
    }
    // Deleting such a key removes the row too.
    PlayerPrefs::DeleteKey("unknown kind");
    PlayerPrefs::Save();
    EXPECT_EQ(Stored(DbPath(), "unknown kind"), std::nullopt);
}

// Open reports the failure, but setters, getters and frames must go on working without a file, and
// the missing folder must not be created.
TEST_F(PlayerPrefsTest, WithoutAFolderValuesStayInMemory) {
    const std::string path = PathOf("missing/prefs.db");
    EXPECT_FALSE(PlayerPrefs::Open(path));
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(log.Count("[PlayerPrefs] Cannot open \"" + path + "\""), 1);
    PlayerPrefs::SetInt("a", 3);
    Runtime::Step(1.0f / 60);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    EXPECT_FALSE(Exists("missing"));
}

TEST_F(PlayerPrefsTest, PauseTakesABackup) {
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    PlayerPrefs::SetInt("a", 1);
    EXPECT_FALSE(Exists("prefs.db.backup"));
    Application::SetPaused(true);
    EXPECT_EQ(Stored(DbPath() + ".backup", "a"), "1");
    EXPECT_FALSE(Exists("prefs.db.backup.tmp"));
}

TEST_F(PlayerPrefsTest, PlayTakesABackupEveryFewMinutes) {
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    PlayerPrefs::SetInt("a", 1);
    const float step = 0.25f;
    const int framesPerInterval = static_cast<int>(PlayerPrefs::kBackupIntervalSeconds / step);
    // Four steps of 0.25 s stop one second short of the interval, and the eight after them end one
    // second past it. An interval of 60 s would be 240 frames: none at 59 s, a backup by 61 s. The
    // step is exact in binary, so the sum does not drift.
    for (int i = 0; i < framesPerInterval - 4; ++i) Runtime::Step(step);
    EXPECT_FALSE(Exists("prefs.db.backup"));
    for (int i = 0; i < 8; ++i) Runtime::Step(step);
    EXPECT_EQ(Stored(DbPath() + ".backup", "a"), "1");

    PlayerPrefs::SetInt("a", 2);
    for (int i = 0; i < framesPerInterval; ++i) Runtime::Step(step);
    EXPECT_EQ(Stored(DbPath() + ".backup", "a"), "2");
}

}  // namespace

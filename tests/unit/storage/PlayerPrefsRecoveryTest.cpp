#include "StorageFixture.h"

#include <unistd.h>

#include <fstream>
#include <functional>
#include <vector>

using namespace mm;

namespace {

constexpr int kKeys = 300;  // enough rows for a database of several pages

class PlayerPrefsRecoveryTest : public StorageFixture {
protected:
    static void Fill(int version) {
        PlayerPrefs::SetInt("version", version);
        for (int i = 0; i < kKeys; ++i)
            PlayerPrefs::SetString(fmt::format("key{}", i), fmt::format("{:040}", version * 1000 + i));
    }
    static void ExpectFilled(int version) {
        EXPECT_EQ(PlayerPrefs::GetInt("version"), version);
        int whole = 0;
        for (int i = 0; i < kKeys; ++i)
            whole +=
                PlayerPrefs::GetString(fmt::format("key{}", i)) == fmt::format("{:040}", version * 1000 + i);
        EXPECT_EQ(whole, kKeys);
    }
    // A closed store holding version 2, with a backup of version 1 when asked.
    void MakeStore(bool isBackedUp) {
        ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
        Fill(1);
        if (isBackedUp) {
            Application::SetPaused(true);
            Application::SetPaused(false);
        }
        Fill(2);
        PlayerPrefs::Close();
        ASSERT_EQ(Exists("prefs.db.backup"), isBackedUp);
    }
    void MakeStoreWithLog();
    // The store's warnings and errors.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> lines;
        for (const LogCapture::Line& line : log.Lines())
            if (line.level != LogLevel::Info && line.text.starts_with("[PlayerPrefs]"))
                lines.push_back(line.text);
        return lines;
    }
};

void Overwrite(const std::string& path, long offset, const std::string& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Damage {
    const char* name;
    std::function<void(const std::string&)> apply;
    bool isKeptAside;
};

const std::vector<Damage> kDamages = {
    {"garbage file",
     [](const std::string& path) { std::ofstream(path, std::ios::trunc) << std::string(20000, 'g'); }, true},
    {"middle page overwritten",
     [](const std::string& path) {
         long pages = static_cast<long>(std::filesystem::file_size(path) / 4096);
         ASSERT_GE(pages, 4);
         Overwrite(path, pages / 2 * 4096, std::string(4096, '\xA5'));
     },
     true},
    {"truncated to half",
     [](const std::string& path) {
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
     },
     true},
    {"emptied", [](const std::string& path) { std::filesystem::resize_file(path, 0); }, true},
    {"deleted", [](const std::string& path) { std::filesystem::remove(path); }, false},
};

TEST_F(PlayerPrefsRecoveryTest, DamagedDatabaseIsMovedAsideAndTheBackupRestored) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        MakeStore(true);
        damage.apply(DbPath());
        log.Clear();

        ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
        ExpectFilled(1);
        std::vector<std::string> complaints = Complaints();
        ASSERT_EQ(complaints.size(), 1u);
        EXPECT_NE(complaints[0].find("restored the last good backup"), std::string::npos) << complaints[0];
        EXPECT_NE(complaints[0].find(DbPath()), std::string::npos) << complaints[0];
        EXPECT_EQ(Exists("prefs.db.damaged"), damage.isKeptAside);

        // The restored store is a working one, and the backup stays for next time.
        PlayerPrefs::SetInt("version", 3);
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
        EXPECT_EQ(PlayerPrefs::GetInt("version"), 3);
        EXPECT_EQ(Stored(DbPath() + ".backup", "version"), "1");
        EXPECT_EQ(Complaints().size(), 1u);
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsRecoveryTest, WithoutABackupTheStoreStartsEmptyAndSaysSo) {
    for (const Damage& damage : kDamages) {
        if (!damage.isKeptAside || std::string(damage.name) == "emptied") continue;  // nothing was lost
        SCOPED_TRACE(damage.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        MakeStore(false);
        damage.apply(DbPath());
        log.Clear();

        ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
        EXPECT_FALSE(PlayerPrefs::HasKey("version"));
        std::vector<std::string> complaints = Complaints();
        ASSERT_EQ(complaints.size(), 1u);
        EXPECT_NE(complaints[0].find("no backup to restore, starting with an empty store"), std::string::npos)
            << complaints[0];
        EXPECT_TRUE(Exists("prefs.db.damaged"));
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsRecoveryTest, DamagedBackupToo) {
    MakeStore(true);
    kDamages[0].apply(DbPath());
    kDamages[0].apply(DbPath() + ".backup");
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    EXPECT_FALSE(PlayerPrefs::HasKey("version"));
    std::vector<std::string> complaints = Complaints();
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints[0].find("the backup is damaged too"), std::string::npos) << complaints[0];
}

// The write-ahead log of a damaged database belongs to it: replayed onto the restored backup it
// would bring back the damaged file's pages.
TEST_F(PlayerPrefsRecoveryTest, LogOfTheDamagedDatabaseIsNotReplayed) {
    MakeStore(true);
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    Fill(4);
    PlayerPrefs::Save();
    std::filesystem::copy_file(DbPath() + "-wal", PathOf("stale-wal"));
    PlayerPrefs::Close();
    kDamages[0].apply(DbPath());
    std::filesystem::copy_file(PathOf("stale-wal"), DbPath() + "-wal");

    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    ExpectFilled(1);
    EXPECT_TRUE(Exists("prefs.db.damaged-wal"));
    EXPECT_EQ(Complaints().size(), 1u);
}

TEST_F(PlayerPrefsRecoveryTest, UnmovableDamagedDatabaseIsLeftAlone) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    MakeStore(true);
    kDamages[0].apply(DbPath());
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(PlayerPrefs::Open(DbPath()));
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::file_size(DbPath()), 20000u);
    EXPECT_EQ(Complaints().size(), 1u);
}

// A store whose last changes are still in its write-ahead log, as a kill leaves it: the file
// holds version 2 (and the backup version 1), the log versions 3, 4 and 5, one commit each.
void PlayerPrefsRecoveryTest::MakeStoreWithLog() {
    MakeStore(true);
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    for (int version = 3; version <= 5; ++version) {
        Fill(version);
        PlayerPrefs::Save();
    }
    std::filesystem::copy_file(DbPath(), PathOf("kept.db"));
    std::filesystem::copy_file(DbPath() + "-wal", PathOf("kept-wal"));
    PlayerPrefs::Close();
    std::filesystem::copy_file(PathOf("kept.db"), DbPath(),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(PathOf("kept-wal"), DbPath() + "-wal");
    std::filesystem::remove(DbPath() + "-shm");
}

// An empty database file beside its log is what a truncation of the file leaves; the store that
// opens on it holds nothing, so the backup comes back, and the first pause keeps that backup.
TEST_F(PlayerPrefsRecoveryTest, AnEmptyDatabaseBesideItsLogRestoresTheBackup) {
    MakeStoreWithLog();
    std::filesystem::resize_file(DbPath(), 0);
    log.Clear();
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    std::vector<std::string> complaints = Complaints();
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints[0].find("restored the last good backup"), std::string::npos) << complaints[0];
    ExpectFilled(1);
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(Stored(DbPath() + ".backup", "version"), "1");
}

// Damage anywhere in the log but its very end: SQLite keeps the commits before it and drops the
// rest without a word; the store says so once and keeps the damaged log.
TEST_F(PlayerPrefsRecoveryTest, ADamagedLogKeepsTheCommitsBeforeTheDamageAndSaysSo) {
    constexpr long kFrame = 24 + 4096;
    const struct {
        const char* name;
        long offset;
        int lowestVersion;  // the commits before the damage
    } cases[] = {
        {"header magic", 0, 2},
        {"header page size", 8, 2},
        {"header salt", 16, 2},
        {"header checksum", 24, 2},
        {"first frame's page number", 32, 2},
        {"first frame's salt", 32 + 8, 2},
        {"first frame's page", 32 + 24 + 100, 2},
        {"second frame's page", 32 + kFrame + 24 + 2000, 2},
        {"a middle frame's checksum", 32 + 7 * kFrame + 16, 3},
        {"a middle frame's page", 32 + 6 * kFrame + 24 + 3000, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        MakeStoreWithLog();
        ASSERT_GT(static_cast<long>(std::filesystem::file_size(DbPath() + "-wal")),
                  c.offset + 8 * kFrame / 4);
        Overwrite(DbPath() + "-wal", c.offset, "\x5a\xa5\x5a\xa5");
        log.Clear();
        ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
        const int version = PlayerPrefs::GetInt("version");
        EXPECT_GE(version, c.lowestVersion);
        EXPECT_LT(version, 5) << "the damage cost the last commit at least";
        ExpectFilled(version);
        std::vector<std::string> complaints = Complaints();
        ASSERT_EQ(complaints.size(), 1u);
        EXPECT_NE(complaints[0].find("write-ahead log of \"" + DbPath() + "\" is damaged"), std::string::npos)
            << complaints[0];
        EXPECT_TRUE(Exists("prefs.db.damaged-wal"));
        PlayerPrefs::Close();
    }
}

// A whole log, and one only torn in its last frame (a power cut), open without a complaint.
TEST_F(PlayerPrefsRecoveryTest, AWholeOrTornLogOpensQuietly) {
    for (bool isTorn : {false, true}) {
        SCOPED_TRACE(isTorn ? "torn" : "whole");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        MakeStoreWithLog();
        const auto size = std::filesystem::file_size(DbPath() + "-wal");
        if (isTorn) std::filesystem::resize_file(DbPath() + "-wal", size - 1000);
        log.Clear();
        ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
        ExpectFilled(isTorn ? 4 : 5);
        EXPECT_TRUE(Complaints().empty());
        EXPECT_FALSE(Exists("prefs.db.damaged-wal"));
        PlayerPrefs::Close();
    }
}

// A damaged backup beside a good store costs nothing: the store opens and the next pause
// replaces the backup with a good one.
TEST_F(PlayerPrefsRecoveryTest, ADamagedBackupIsReplacedAtTheNextPause) {
    MakeStore(true);
    kDamages[0].apply(DbPath() + ".backup");
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    ExpectFilled(2);
    EXPECT_TRUE(Complaints().empty());
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(Stored(DbPath() + ".backup", "version"), "2");
}

// Only clearing the store may replace a backup by an empty store, and the log says so.
TEST_F(PlayerPrefsRecoveryTest, AnEmptyStoreReplacesTheBackupOnlyWhenCleared) {
    MakeStore(true);
    ASSERT_TRUE(PlayerPrefs::Open(DbPath()));
    for (int i = 0; i < kKeys; ++i) PlayerPrefs::DeleteKey(fmt::format("key{}", i));
    PlayerPrefs::DeleteKey("version");
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(Stored(DbPath() + ".backup", "version"), "1");
    ASSERT_EQ(Complaints().size(), 1u);
    EXPECT_NE(Complaints()[0].find("Not backing up"), std::string::npos) << Complaints()[0];

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    EXPECT_EQ(Stored(DbPath() + ".backup", "version"), std::nullopt) << "backed up at once";
    EXPECT_TRUE(log.Contains("was cleared: its backup of"));
}

}  // namespace

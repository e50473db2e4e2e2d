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

}  // namespace

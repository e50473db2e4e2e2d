#pragma once
// PlayerPrefs: the key-value preference store (integers, floats and texts by key) in one
// SQLite database. Sets land in memory at once and are committed together once per frame in
// one transaction, and at once on Save(), on pause and on quit. Main thread only.
//
// While open it hooks itself into the frame loop: FrameEnd commits the frame's changes (and takes
// the periodic backup), a pause commits, flushes to the disk and takes a backup, Shutdown commits
// and flushes. A read of a key stored with another kind returns the default.

#include <cstdint>
#include <string>
#include <string_view>

namespace mm {

class PlayerPrefs {
public:
    // Opens (or creates) the database at `path`. A file that fails its integrity check is moved
    // aside and the last good backup restored; one that can be read but not written is played on
    // read-only until it can be written. Returns false when no store could be opened; the store
    // then keeps values in memory only.
    static bool Open(const std::string& path);
    // A store that lives in memory only (tests, --video=none runs without a data folder).
    static void OpenInMemory();
    // Commits what is pending, flushes it to the disk and closes the database; the values in
    // memory go with it.
    static void Close();
    static bool IsOpen();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits every pending change now.
    static void Save();
    // Commits the frame's changes in one transaction; the FrameEnd hook calls it once per frame.
    static void CommitFrame();

    // True while changes cannot be stored (the store opened read-only on a full disk, or commits
    // fail): they wait in memory and are retried.
    static bool IsSaveFailing();
    // SQLite transactions committed since the store was opened (diagnostics, tests).
    static int64_t CommitCount();
    // The last good copy of the database lives at `<path>.backup`, refreshed this often while playing.
    static constexpr double kBackupIntervalSeconds = 300;
};

}  // namespace mm

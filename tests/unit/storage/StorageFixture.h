/*
 * Base class for the storage tests. SetUp and TearDown both bring the process-wide pause state,
 * frame loop and clock back to a known start, because tests in one process share them. Set,
 * ExpectHolds and ExpectAbsent go through the store's own calls, while Stored and Exec go straight
 * to a database file, so a test can tell pending values from committed ones.
 */
#pragma once
// Gives each test its own temporary folder, a clean frame loop and a captured log, and reads the
// database behind the store's back through a second connection.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;

class StorageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name into this buffer, so it has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/mm-storage-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        Reset();
        mm::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        // Closing comes first: it unhooks the store, so the pause change and shutdown in Reset no
        // longer reach it, and its files are closed before the folder is removed.
        mm::PlayerPrefs::Close();
        Reset();
        mm::Log::SetConsoleEnabled(true);
        std::filesystem::remove_all(folder);
    }
    static void Reset() {
        mm::Application::SetPaused(false);
        mm::Runtime::Shutdown();
        mm::Time::Reset();
    }

    std::string PathOf(const std::string& name) const { return folder + "/" + name; }
    std::string DbPath() const { return PathOf("prefs.db"); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

    // The variant holds exactly one kind, so one of the three setters runs.
    static void Set(const std::string& key, const PrefValue& value) {
        if (auto* number = std::get_if<int>(&value)) mm::PlayerPrefs::SetInt(key, *number);
        if (auto* real = std::get_if<float>(&value)) mm::PlayerPrefs::SetFloat(key, *real);
        if (auto* text = std::get_if<std::string>(&value)) mm::PlayerPrefs::SetString(key, *text);
    }
    // The key reads back as `value` with its own kind and as the default with the other two.
    static void ExpectHolds(const std::string& key, const PrefValue& value) {
        SCOPED_TRACE("key \"" + key + "\"");
        EXPECT_TRUE(mm::PlayerPrefs::HasKey(key));
        // Passing an unusual default tells "not found as this kind" from a real value: for an int
        // 0, GetInt must give 0, GetFloat -7.5 and GetString "default".
        EXPECT_EQ(mm::PlayerPrefs::GetInt(key, -7),
                  std::holds_alternative<int>(value) ? std::get<int>(value) : -7);
        EXPECT_EQ(mm::PlayerPrefs::GetFloat(key, -7.5f),
                  std::holds_alternative<float>(value) ? std::get<float>(value) : -7.5f);
        EXPECT_EQ(mm::PlayerPrefs::GetString(key, "default"),
                  std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "default");
    }
    static void ExpectAbsent(const std::string& key) {
        SCOPED_TRACE("key \"" + key + "\"");
        EXPECT_FALSE(mm::PlayerPrefs::HasKey(key));
        EXPECT_EQ(mm::PlayerPrefs::GetInt(key, -7), -7);
        EXPECT_EQ(mm::PlayerPrefs::GetString(key, "default"), "default");
    }

    // The value stored for `key` in the database file `db` as text, or nothing when absent.
    static std::optional<std::string> Stored(const std::string& db, const std::string& key) {
        sqlite3* connection = nullptr;
        sqlite3_open_v2(db.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(connection, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &select,
                           nullptr);
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::optional<std::string> value;
        if (sqlite3_step(select) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        sqlite3_finalize(select);
        sqlite3_close(connection);
        return value;
    }
    // Runs SQL for rows the store's setters would not write. Unlike Stored, this opens for writing
    // and creates a missing file.
    static void Exec(const std::string& db, const std::string& sql) {
        sqlite3* connection = nullptr;
        sqlite3_open(db.c_str(), &connection);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
        sqlite3_close(connection);
    }

    std::string folder;
    // Built anew with the fixture for each test, so counts start at zero unless a test clears it
    // midway.
    mm::LogCapture log;
};

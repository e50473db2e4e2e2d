#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/FileSerializer.h"
#include "engine/storage/WriteAheadLog.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace mm {
namespace {

// Stored in the `kind` column; the value column keeps SQLite's own type for each.
enum class Kind : int { Int = 1, Float = 2, Text = 3 };

using Value = std::variant<int, float, std::string>;

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

struct Store {
    ValueMap values;
    KeySet dirty;  // keys changed since the last commit (deleted ones are absent from `values`)
    bool isClearPending = false;

    Database db;
    std::string path;  // empty for the in-memory database
    Statement begin, commit, rollback, upsert, remove, removeAll;
    int64_t commitCount = 0;
    double lastBackupTime = 0;
    bool isOpen = false;
    bool isCommitFailing = false;
    bool isClearedSinceBackup = false;
    bool isWaitingForDisk = false;      // opened read-only: changes wait in memory until it can be written
    double lastWriteRetryTime = 0;      // DeleteAll: an empty store may replace a fuller backup
    bool isEmptyBackupRefused = false;  // said once
};

Store& S() {
    static Store store;
    return store;
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

// Runs a prepared statement to its end; false on error (the connection keeps the message).
bool Run(sqlite3_stmt* statement) {
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs a PRAGMA that answers with one text row.
bool PragmaText(sqlite3* db, const char* sql, std::string& answer) {
    Statement statement = Prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    answer = text ? reinterpret_cast<const char*>(text) : "";
    return true;
}

bool IsDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

enum class OpenResult { Ok, Damaged, Unavailable };

struct Opened {
    OpenResult result = OpenResult::Unavailable;
    Database db;
    ValueMap values;
    std::string reason;
    bool isLogged = false;  // the failure already has its log line
};

// Checks a stored row against its kind. Returns an empty text when it is good.
std::string ReadRow(sqlite3_stmt* row, Value& value) {
    int kind = sqlite3_column_int(row, 1);
    int type = sqlite3_column_type(row, 2);
    switch (static_cast<Kind>(kind)) {
        case Kind::Int: {
            if (type != SQLITE_INTEGER) return "an integer that is not stored as one";
            sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                return fmt::format("the integer {} is out of range", number);
            value = static_cast<int>(number);
            return {};
        }
        case Kind::Float:
            // SQLite stores NaN as NULL.
            if (type == SQLITE_NULL)
                value = std::numeric_limits<float>::quiet_NaN();
            else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
                value = static_cast<float>(sqlite3_column_double(row, 2));
            else
                return "a float that is not stored as a number";
            return {};
        case Kind::Text: {
            if (type != SQLITE_TEXT && type != SQLITE_BLOB) return "a text that is not stored as one";
            const void* bytes = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(row, 2))
                                                    : sqlite3_column_blob(row, 2);
            value = std::string(static_cast<const char*>(bytes),
                                static_cast<size_t>(sqlite3_column_bytes(row, 2)));
            return {};
        }
    }
    return fmt::format("unknown kind {}", kind);
}

// Reads every row into `values`; SQLITE_DONE when the whole table was read.
int LoadValues(sqlite3* db, ValueMap& values) {
    Statement select = Prepare(db, "SELECT key, kind, value FROM prefs");
    if (!select) return sqlite3_errcode(db);
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)),
                        static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
        Value value;
        std::string problem = ReadRow(select.get(), value);
        if (problem.empty())
            values.emplace(std::move(key), std::move(value));
        else
            Log::Warning("[PlayerPrefs] Ignoring the stored value of key \"{}\": {}", key, problem);
    }
    return rc;
}

// The values of a database that cannot be written (a full disk): read as the file holds them, with
// its write-ahead log when SQLite can still read that, else the file alone.
std::optional<ValueMap> ReadValuesReadOnly(const std::string& path) {
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        sqlite3* raw = nullptr;
        const std::string uri = "file:" + path + mode;
        const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        Database db(raw);
        ValueMap values;
        if (rc == SQLITE_OK && LoadValues(raw, values) == SQLITE_DONE) return values;
    }
    return std::nullopt;
}

// Opens a database, checks it and loads every value. `path` ":memory:" gives a database without a file.
Opened OpenChecked(const std::string& path) {
    Opened opened;
    const bool isFile = path != ":memory:";
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    opened.db.reset(raw);
    auto fail = [&](int code) {
        opened.result = IsDamageCode(code) ? OpenResult::Damaged : OpenResult::Unavailable;
        opened.reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        opened.db.reset();
        return std::move(opened);
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 250);
    // Closing would fold the log into the file: a damaged pair must be moved aside untouched.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::string answer;
    if (!PragmaText(raw, "PRAGMA quick_check", answer)) return fail(sqlite3_errcode(raw));
    if (answer != "ok") {
        opened.result = OpenResult::Damaged;
        opened.reason = "integrity check: " + answer;
        opened.db.reset();
        return opened;
    }
    if (isFile) {
        // WAL: a commit is one append, a crash leaves the last whole commit. NORMAL skips the flush
        // on every commit (which would cost milliseconds per frame on a phone); a killed app loses
        // nothing committed, and pause and quit flush to the disk explicitly.
        if (!PragmaText(raw, "PRAGMA journal_mode=WAL", answer)) return fail(sqlite3_errcode(raw));
        if (answer != "wal") {
            opened.reason = "journal mode stayed " + answer;
            opened.db.reset();
            return opened;
        }
        if (!Exec(raw, "PRAGMA synchronous=NORMAL")) return fail(sqlite3_errcode(raw));
    }
    if (!Exec(raw, kSchema)) return fail(sqlite3_errcode(raw));

    if (rc = LoadValues(raw, opened.values); rc != SQLITE_DONE) return fail(rc);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    opened.result = OpenResult::Ok;
    return opened;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

void RemoveFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

std::string BackupPath(const std::string& path) {
    return path + ".backup";
}

// Keys in a database file opened read-only; 0 when it cannot be read.
int64_t KeyCount(const std::string& path) {
    sqlite3* raw = nullptr;
    Database db(sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK ? raw
                                                                                                : nullptr);
    if (!db) {
        sqlite3_close(raw);
        return 0;
    }
    Statement count = Prepare(db.get(), "SELECT count(*) FROM prefs");
    return count && sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : 0;
}

// Moves the database and its write-ahead log aside. The log must never be replayed onto
// another database file.
FileResult<> MoveAside(const std::string& path) {
    if (Exists(path + "-wal")) {
        FileResult<> moved = FileSerializer::Move(path + "-wal", path + ".damaged-wal");
        if (!moved) return moved;
    }
    RemoveFile(path + "-shm");
    return FileSerializer::Move(path, path + ".damaged");
}

// Installs a copy of the backup as the database (the backup itself stays for next time).
FileResult<> CopyBackup(const std::string& path) {
    FileResult<std::vector<std::uint8_t>> bytes = FileSerializer::ReadBytes(BackupPath(path));
    if (!bytes) return FileResult<>::Fail(bytes.Error(), bytes.ErrorText());
    RemoveFile(path + "-wal");
    RemoveFile(path + "-shm");
    return FileSerializer::WriteBytes(path, bytes.Value());
}

// Opens the database at `path`, replacing a damaged one by the backup. Logs exactly one line when
// it had to repair something.
Opened OpenOrRestore(const std::string& path) {
    const bool hasBackup = Exists(BackupPath(path));
    const bool isMissing = !Exists(path);
    std::error_code ignored;
    // An empty file without a log is what a truncation leaves: never a store we wrote.
    const bool isEmptied =
        !isMissing && std::filesystem::file_size(path, ignored) == 0 && !Exists(path + "-wal");

    Opened opened;
    if (!(hasBackup && (isMissing || isEmptied))) {
        // SQLite drops a damaged log's frames without a word: the damaged log is kept for a look.
        const std::optional<WriteAheadLogDamage> logDamage = FindWriteAheadLogDamage(path + "-wal");
        if (logDamage) {
            std::error_code ignored;
            std::filesystem::copy_file(path + "-wal", path + ".damaged-wal",
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
        opened = OpenChecked(path);
        // A store that holds nothing beside a backup that holds something lost its content.
        if (opened.result == OpenResult::Ok && opened.values.empty() && hasBackup) {
            if (const int64_t backedUp = KeyCount(BackupPath(path)); backedUp > 0) {
                opened.result = OpenResult::Damaged;
                opened.reason = fmt::format("it holds no keys while its backup holds {}", backedUp);
                opened.db.reset();
            }
        }
        if (opened.result == OpenResult::Ok && logDamage)
            Log::Warning(
                "[PlayerPrefs] The write-ahead log of \"{}\" is damaged after {} of its {} frames: kept the "
                "store as it was before the damage (the later changes are lost), copied the log to "
                "\"{}.damaged-wal\"",
                path, logDamage->goodFrames, logDamage->totalFrames, path);
        if (opened.result != OpenResult::Damaged) return opened;
    }
    std::string what = isMissing   ? "is missing"
                       : isEmptied ? "is empty"
                                   : fmt::format("is damaged ({})", opened.reason);
    std::string aside;
    if (!isMissing) {
        FileResult<> moved = MoveAside(path);
        if (!moved) {
            Log::Error(
                "[PlayerPrefs] The preference database \"{}\" {} and could not be moved aside ({}): "
                "keeping values in memory only",
                path, what, moved.ErrorText());
            return Opened{OpenResult::Unavailable, nullptr, {}, moved.ErrorText(), true};
        }
        aside = fmt::format(", moved it to \"{}.damaged\"", path);
    }

    std::string outcome = "no backup to restore, starting with an empty store";
    if (hasBackup) {
        FileResult<> copied = CopyBackup(path);
        if (copied) {
            opened = OpenChecked(path);
            if (opened.result == OpenResult::Ok) {
                Log::Warning(
                    "[PlayerPrefs] The preference database \"{}\" {}{}: restored the last good backup", path,
                    what, aside);
                return opened;
            }
            outcome =
                fmt::format("the backup is damaged too ({}), starting with an empty store", opened.reason);
        } else {
            outcome = fmt::format("the backup could not be restored ({}), starting with an empty store",
                                  copied.ErrorText());
        }
        RemoveFile(path);
        RemoveFile(path + "-wal");
        RemoveFile(path + "-shm");
    }
    opened = OpenChecked(path);
    Log::Error("[PlayerPrefs] The preference database \"{}\" {}{}: {}", path, what, aside, outcome);
    return opened;
}

int CountCommit(void* store) {
    ++static_cast<Store*>(store)->commitCount;
    return 0;  // 0 lets the commit go ahead
}

void AttachConnection(Database connection) {
    Store& s = S();
    s.db = std::move(connection);
    sqlite3* db = s.db.get();
    s.begin = Prepare(db, "BEGIN IMMEDIATE");
    s.commit = Prepare(db, "COMMIT");
    s.rollback = Prepare(db, "ROLLBACK");
    s.upsert = Prepare(db,
                       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
                       " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    s.remove = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    s.removeAll = Prepare(db, "DELETE FROM prefs");
    sqlite3_commit_hook(db, &CountCommit, &s);
}

void Attach(Opened opened, std::string path) {
    Store& s = S();
    s.values = std::move(opened.values);
    s.path = std::move(path);
    s.commitCount = 0;
    AttachConnection(std::move(opened.db));
}

// While the store could not be written, a writable connection is tried again this often; the
// values in memory (the file's plus every change since) are then stored at once.
constexpr double kWriteRetrySeconds = 5;

bool TryWritableAgain() {
    Store& s = S();
    const double now = Time::UnscaledTime();
    if (now - s.lastWriteRetryTime < kWriteRetrySeconds && now >= s.lastWriteRetryTime) return false;
    s.lastWriteRetryTime = now;
    Opened opened = OpenChecked(s.path);
    if (opened.result != OpenResult::Ok) return false;
    AttachConnection(std::move(opened.db));
    s.isWaitingForDisk = false;
    Log::Info("[PlayerPrefs] \"{}\" can be written again: storing {} changes", s.path, s.dirty.size());
    return true;
}

void BindValue(sqlite3_stmt* statement, const Value& value) {
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()) + 1);  // Value's order is Kind's
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

void TakeBackup();

// Writes every pending change in one transaction. On failure nothing is written and the changes
// stay pending for the next attempt.
bool Commit() {
    Store& s = S();
    if (s.isWaitingForDisk && !TryWritableAgain()) return false;
    if (!s.db || (s.dirty.empty() && !s.isClearPending)) return true;
    bool isOk = Run(s.begin.get());
    if (isOk && s.isClearPending) isOk = Run(s.removeAll.get());
    for (auto key = s.dirty.begin(); isOk && key != s.dirty.end(); ++key) {
        auto found = s.values.find(*key);
        sqlite3_stmt* statement = found != s.values.end() ? s.upsert.get() : s.remove.get();
        sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (found != s.values.end()) BindValue(statement, found->second);
        isOk = Run(statement);
    }
    if (isOk) isOk = Run(s.commit.get());
    if (!isOk) {
        std::string error = sqlite3_errmsg(s.db.get());
        if (!sqlite3_get_autocommit(s.db.get())) Run(s.rollback.get());
        if (!s.isCommitFailing)
            Log::Error("[PlayerPrefs] Could not store {} changes ({}); they stay pending and are retried",
                       s.dirty.size() + (s.isClearPending ? 1 : 0), error);
        s.isCommitFailing = true;
        return false;
    }
    if (s.isCommitFailing) Log::Info("[PlayerPrefs] Storing changes works again");
    s.isCommitFailing = false;
    s.dirty.clear();
    // A cleared store is backed up at once: a kill before the next backup must not bring it back.
    const bool wasCleared = s.isClearPending;
    s.isClearPending = false;
    if (wasCleared) TakeBackup();
    return true;
}

// Commits and pushes everything committed so far to the disk: the moment the app may be killed
// or the device switched off.
void CommitDurably() {
    Store& s = S();
    Commit();
    if (s.db && !s.path.empty())
        sqlite3_wal_checkpoint_v2(s.db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// Copies the database into `<path>.backup.tmp` with the online backup API, checks the copy and
// renames it over the backup, so the backup is always a whole, checked database.
void TakeBackup() {
    Store& s = S();
    s.lastBackupTime = Time::UnscaledTime();
    if (!s.db || s.path.empty()) return;
    const std::string backup = BackupPath(s.path);
    // A backup is only replaced by an empty store when the player cleared it, and the log says so.
    if (s.values.empty()) {
        if (const int64_t backedUp = KeyCount(backup); backedUp > 0) {
            if (!s.isClearedSinceBackup) {
                if (!s.isEmptyBackupRefused)
                    Log::Warning(
                        "[PlayerPrefs] Not backing up \"{}\": it holds no keys while its backup holds {}",
                        s.path, backedUp);
                s.isEmptyBackupRefused = true;
                return;
            }
            Log::Info("[PlayerPrefs] The store \"{}\" was cleared: its backup of {} keys is replaced", s.path,
                      backedUp);
        }
    }
    s.isClearedSinceBackup = false;
    const std::string temp = backup + ".tmp";
    RemoveFile(temp);
    RemoveFile(temp + "-journal");

    std::string error;
    {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        Database copy(raw);
        if (rc == SQLITE_OK) {
            sqlite3_backup* job = sqlite3_backup_init(raw, "main", s.db.get(), "main");
            if (job) {
                rc = sqlite3_backup_step(job, -1);
                sqlite3_backup_finish(job);
                if (rc != SQLITE_DONE) error = sqlite3_errstr(rc);
            } else {
                error = sqlite3_errmsg(raw);
            }
            std::string answer;
            if (error.empty() && (!PragmaText(raw, "PRAGMA quick_check", answer) || answer != "ok"))
                error = "the copy failed its check: " + (answer.empty() ? sqlite3_errmsg(raw) : answer);
        } else {
            error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        }
    }
    if (error.empty()) {
        FileResult<> moved = FileSerializer::Move(temp, backup);
        if (moved) return;
        error = moved.ErrorText();
    }
    RemoveFile(temp);
    Log::Warning("[PlayerPrefs] Could not back up \"{}\": {}", s.path, error);
}

void OnPauseChanged(bool isPaused) {
    if (!isPaused) return;
    CommitDurably();
    TakeBackup();
}

void OnFrameEnd() {
    PlayerPrefs::CommitFrame();
    Store& s = S();
    double now = Time::UnscaledTime();
    if (now < s.lastBackupTime) s.lastBackupTime = now;  // the clock was reset
    if (now - s.lastBackupTime >= PlayerPrefs::kBackupIntervalSeconds) TakeBackup();
}

void OnShutdown() {
    CommitDurably();
}

void Register() {
    Application::PauseChanged().Add(Event<bool>::Handler::From(&OnPauseChanged));
    Runtime::Hooks(FramePhase::FrameEnd).Add(Event<>::Handler::From(&OnFrameEnd));
    Runtime::Hooks(FramePhase::Shutdown).Add(Event<>::Handler::From(&OnShutdown));
}

void Unregister() {
    Application::PauseChanged().Remove(Event<bool>::Handler::From(&OnPauseChanged));
    Runtime::Hooks(FramePhase::FrameEnd).Remove(Event<>::Handler::From(&OnFrameEnd));
    Runtime::Hooks(FramePhase::Shutdown).Remove(Event<>::Handler::From(&OnShutdown));
}

void MarkDirty(std::string_view key) {
    Store& s = S();
    if ((s.db || s.isWaitingForDisk) && !s.dirty.contains(key)) s.dirty.emplace(key);
}

// Exact sameness: -0 differs from 0, and a NaN is the same as itself.
template <class T>
bool IsSame(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>)
        return std::memcmp(&a, &b, sizeof a) == 0;  // the bits, not the value
    else
        return a == b;
}

template <class T>
void Set(std::string_view key, T value) {
    ValueMap& values = S().values;
    auto found = values.find(key);
    if (found != values.end()) {
        // Memory matches the file, so rewriting the same value (a timer saved every frame) costs nothing.
        if (const T* current = std::get_if<T>(&found->second); current && IsSame(*current, value)) return;
        found->second = std::move(value);
    } else
        values.emplace(std::string(key), std::move(value));
    MarkDirty(key);
}

template <class T>
const T* Find(std::string_view key) {
    const ValueMap& values = S().values;
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path) {
    Close();
    Opened opened = OpenOrRestore(path);
    if (opened.result == OpenResult::Unavailable && Exists(path)) {
        // A store that cannot be written (a full disk) is still the player's: play on it.
        if (std::optional<ValueMap> values = ReadValuesReadOnly(path)) {
            Log::Error(
                "[PlayerPrefs] Cannot write \"{}\" ({}): playing on its {} stored values, changes are kept "
                "in memory and stored as soon as it can be written",
                path, opened.reason, values->size());
            Store& s = S();
            s.values = std::move(*values);
            s.path = path;
            s.isWaitingForDisk = true;
            s.lastWriteRetryTime = Time::UnscaledTime();
            s.lastBackupTime = Time::UnscaledTime();
            s.isOpen = true;
            Register();
            return true;
        }
    }
    if (opened.result != OpenResult::Ok) {
        if (!opened.isLogged)
            Log::Error("[PlayerPrefs] Cannot open \"{}\" ({}): keeping values in memory only", path,
                       opened.reason);
        return false;
    }
    Attach(std::move(opened), path);
    S().lastBackupTime = Time::UnscaledTime();
    S().isOpen = true;
    Register();
    return true;
}

void PlayerPrefs::OpenInMemory() {
    Close();
    Opened opened = OpenChecked(":memory:");
    if (opened.result == OpenResult::Ok) Attach(std::move(opened), "");
    S().isOpen = true;
    Register();
}

void PlayerPrefs::Close() {
    Store& s = S();
    if (s.isOpen) {
        Unregister();
        CommitDurably();
        if (s.isCommitFailing)
            Log::Error("[PlayerPrefs] Closing with {} changes that could not be stored", s.dirty.size());
    }
    s.begin.reset();
    s.commit.reset();
    s.rollback.reset();
    s.upsert.reset();
    s.remove.reset();
    s.removeAll.reset();
    s.db.reset();
    s.values.clear();
    s.dirty.clear();
    s.isClearPending = false;
    s.isCommitFailing = false;
    s.isClearedSinceBackup = false;
    s.isEmptyBackupRefused = false;
    s.isWaitingForDisk = false;
    s.isOpen = false;
    s.path.clear();
}

bool PlayerPrefs::IsOpen() {
    return S().isOpen;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return S().values.contains(key);
}

// Also queued for a key not in memory: a stored value that was ignored as unreadable goes too.
void PlayerPrefs::DeleteKey(std::string_view key) {
    ValueMap& values = S().values;
    auto found = values.find(key);
    if (found != values.end()) values.erase(found);
    MarkDirty(key);
}

void PlayerPrefs::DeleteAll() {
    Store& s = S();
    s.values.clear();
    s.dirty.clear();
    s.isClearPending = s.db != nullptr;
    s.isClearedSinceBackup = true;
}

void PlayerPrefs::Save() {
    Commit();
}

void PlayerPrefs::CommitFrame() {
    Commit();
}

bool PlayerPrefs::IsSaveFailing() {
    return S().isWaitingForDisk || S().isCommitFailing;
}

int64_t PlayerPrefs::CommitCount() {
    return S().commitCount;
}

}  // namespace mm

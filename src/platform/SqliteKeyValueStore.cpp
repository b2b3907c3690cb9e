#include "platform/SqliteKeyValueStore.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>
#include <thread>

#include <spdlog/spdlog.h>

#include "platform/FileAside.hpp"

namespace dunmere::platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStatements[] = {
    "SELECT kind, value FROM prefs WHERE key = ?1",
    ("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"),
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

// An empty view may carry a null pointer, which SQLite would store as NULL rather than as empty text.
const char* TextOf(std::string_view s) {
    return s.data() ? s.data() : "";
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// How long one attempt waits on a lock (SQLite's busy handler), and the pauses between attempts to open a
// file that another process holds: with the waits inside the attempts, about 14 s in all, long enough for
// a backup or someone with the sqlite3 tool to let go of the player's save.
constexpr int kBusyMilliseconds = 2000;
constexpr int kOpenBackOffMilliseconds[] = {100, 250, 500, 1000, 2000};

int PrimaryCode(sqlite3* db) {
    return db ? sqlite3_errcode(db) & 0xff : SQLITE_CANTOPEN;
}

// The only answers that say the file itself is damaged; anything else leaves the player's save alone.
bool IsDamaged(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool IsBusy(int code) {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// quick_check reads every page once; a store holds a few hundred kilobytes, so this costs milliseconds at
// start-up and finds a damaged file before the game reads half of its save from it. SQLITE_CORRUPT when it
// finds damage, otherwise what reading the file answered.
int QuickCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) return PrimaryCode(db);
    int code = sqlite3_step(stmt) & 0xff;
    if (code == SQLITE_ROW)
        code = std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok" ? SQLITE_OK
                                                                                                   : SQLITE_CORRUPT;
    sqlite3_finalize(stmt);
    return code;
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(fs::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    const int code = OpenFile();
    if (code == SQLITE_OK) return;
    std::string reason = sqlite3_errstr(code);
    if (IsDamaged(code)) {
        // Moved aside while still open: closing first would let SQLite delete what it takes for a stale -wal
        // file, which may hold the newest part of the player's save.
        if (fs::exists(file_, ec)) KeepAside();
        Close();
        if (keptAside_.empty()) {
            reason += "; it cannot be moved aside";
        } else {
            spdlog::warn("key-value store {} is damaged ({}); kept aside as {} and started a fresh store",
                         file_.string(), reason, keptAside_.string());
            if (TryOpen(file_.string()) == SQLITE_OK) return;
            reason = "the fresh store cannot be made either";
        }
    }
    Close();
    OpenInMemory(reason, !IsBusy(code) && !IsDamaged(code));
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    Commit();
    Close();
}

int SqliteKeyValueStore::OpenFile() {
    int code = TryOpen(file_.string());
    for (int pause : kOpenBackOffMilliseconds) {
        if (!IsBusy(code)) break;
        Close();
        spdlog::warn("key-value store {} is locked by another process; trying again in {} ms", file_.string(), pause);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        code = TryOpen(file_.string());
    }
    return code;
}

int SqliteKeyValueStore::TryOpen(const std::string& target) {
    if (sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return PrimaryCode(db_);
    return Prepare();
}

int SqliteKeyValueStore::Prepare() {
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    // synchronous=NORMAL: in WAL mode every commit is written into the -wal file with write() before
    // sqlite3_step returns, so the operating system holds it even if our process dies the next instant; that
    // is the durability the game needs. FULL would add an fsync to every commit only to also survive a power
    // cut or a kernel crash, which costs milliseconds per write on phone storage.
    if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=NORMAL")) return PrimaryCode(db_);
    if (sqlite3_db_readonly(db_, "main") == 1) return SQLITE_READONLY;
    if (const int check = QuickCheck(db_); check != SQLITE_OK) return check;
    if (!Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)")) return PrimaryCode(db_);
    for (int i = 0; i < StatementCount; ++i)
        if (sqlite3_prepare_v3(db_, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr) !=
            SQLITE_OK)
            return PrimaryCode(db_);
    return SQLITE_OK;
}

void SqliteKeyValueStore::OpenInMemory(const std::string& reason, bool copyTheFile) {
    persistent_ = false;
    bool copied = false;
    sqlite3* source = nullptr;
    std::error_code ec;
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
        copyTheFile && fs::exists(file_, ec) &&
        sqlite3_open_v2(file_.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(source, kBusyMilliseconds);
        if (sqlite3_backup* copy = sqlite3_backup_init(db_, "main", source, "main")) {
            copied = sqlite3_backup_step(copy, -1) == SQLITE_DONE;
            sqlite3_backup_finish(copy);
        }
    }
    if (source) sqlite3_close_v2(source);
    Prepare();
    spdlog::error("key-value store {} cannot be used for saving ({}); this run keeps its values in memory only, {}, "
                  "and leaves the file as it is",
                  file_.string(), reason, copied ? "starting from the values the file holds" : "starting empty");
}

void SqliteKeyValueStore::Close() {
    for (auto& s : statements_) {
        sqlite3_finalize(s);
        s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteKeyValueStore::KeepAside() {
    auto aside = MoveAside(file_);
    if (!aside) return;
    // A leftover journal would be replayed into the fresh store, so it goes with the file it belongs to.
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = file_.string() + suffix;
        if (fs::exists(side, ec)) fs::rename(side, aside->string() + suffix, ec);
    }
    keptAside_ = *aside;
}

bool SqliteKeyValueStore::InTransaction() {
    if (!sqlite3_get_autocommit(db_)) return true;
    if (Exec(db_, "BEGIN IMMEDIATE")) return true;
    spdlog::error("key-value store: starting the writes of this frame failed: {}", sqlite3_errmsg(db_));
    return false;
}

void SqliteKeyValueStore::Commit() {
    std::lock_guard lock(mutex_);
    if (!db_ || sqlite3_get_autocommit(db_)) return;
    // A commit that fails (the file is busy) leaves the transaction open, so the next frame's commit takes
    // these writes along.
    if (!Exec(db_, "COMMIT")) spdlog::error("key-value store: committing the writes of this frame failed: {}", sqlite3_errmsg(db_));
}

template <typename Bind>
bool SqliteKeyValueStore::Write(std::string_view key, ValueKind kind, Bind&& bind) {
    std::lock_guard lock(mutex_);
    if (!InTransaction()) return false;
    sqlite3_stmt* stmt = statements_[Upsert];
    const std::string_view kindName = ValueKindName(kind);
    sqlite3_bind_text(stmt, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, kindName.data(), static_cast<int>(kindName.size()), SQLITE_STATIC);
    bind(stmt);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) {
        spdlog::error("key-value store: writing key {} failed: {}", key, sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

template <typename Read>
bool SqliteKeyValueStore::ReadRow(std::string_view key, std::optional<ValueKind> kind, Read&& read) const {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* stmt = statements_[Select];
    sqlite3_bind_text(stmt, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
    bool found = false;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto rowKind = ValueKindFromName(kindText ? kindText : "");
        if (!kind || rowKind == kind) {
            found = true;
            read(stmt, rowKind);
        }
    } else if (rc != SQLITE_DONE) {
        spdlog::error("key-value store: reading key {} failed: {}", key, sqlite3_errmsg(db_));
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return found;
}

bool SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    return Write(key, ValueKind::Int, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    int result = defaultValue;
    ReadRow(key, ValueKind::Int, [&](sqlite3_stmt* s, auto) {
        const sqlite3_int64 v = sqlite3_column_int64(s, 1);
        result = static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
    });
    return result;
}

std::optional<int64_t> SqliteKeyValueStore::GetWholeNumber(std::string_view key) const {
    std::optional<int64_t> result;
    ReadRow(key, ValueKind::Int, [&](sqlite3_stmt* s, auto) {
        if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) result = sqlite3_column_int64(s, 1);
    });
    return result;
}

bool SqliteKeyValueStore::SetFloat(std::string_view key, float value) {
    // SQLite stores NaN as NULL; GetFloat reads that back as NaN.
    return Write(key, ValueKind::Float, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

float SqliteKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    ReadRow(key, ValueKind::Float, [&](sqlite3_stmt* s, auto) {
        result = sqlite3_column_type(s, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                          : static_cast<float>(sqlite3_column_double(s, 1));
    });
    return result;
}

bool SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, ValueKind::String, [&](sqlite3_stmt* s) {
        sqlite3_bind_text64(s, 3, TextOf(value), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    });
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    ReadRow(key, ValueKind::String, [&](sqlite3_stmt* s, auto) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        result.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
    });
    return result;
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    return ReadRow(key, std::nullopt, [](sqlite3_stmt*, auto) {});
}

std::optional<ValueKind> SqliteKeyValueStore::KindOf(std::string_view key) const {
    std::optional<ValueKind> kind;
    ReadRow(key, std::nullopt, [&](sqlite3_stmt*, std::optional<ValueKind> k) { kind = k; });
    return kind;
}

bool SqliteKeyValueStore::WriteTogether(const std::function<bool()>& writes) {
    {
        std::lock_guard lock(mutex_);
        if (!InTransaction() || !Exec(db_, "SAVEPOINT joint")) {
            spdlog::error("key-value store: starting a joint write failed: {}", sqlite3_errmsg(db_));
            return false;
        }
    }
    const bool ok = writes();
    std::lock_guard lock(mutex_);
    if (ok && Exec(db_, "RELEASE joint")) return true;
    if (ok) spdlog::error("key-value store: ending a joint write failed: {}", sqlite3_errmsg(db_));
    // Undoes the joint writes alone; what the frame wrote before them stays.
    Exec(db_, "ROLLBACK TO joint");
    Exec(db_, "RELEASE joint");
    return false;
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (!InTransaction()) return;
    sqlite3_stmt* stmt = statements_[Delete];
    sqlite3_bind_text(stmt, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        spdlog::error("key-value store: deleting key {} failed: {}", key, sqlite3_errmsg(db_));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

void SqliteKeyValueStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (!InTransaction()) return;
    if (sqlite3_step(statements_[DeleteEverything]) != SQLITE_DONE)
        spdlog::error("key-value store: deleting all keys failed: {}", sqlite3_errmsg(db_));
    sqlite3_reset(statements_[DeleteEverything]);
}

}  // namespace dunmere::platform

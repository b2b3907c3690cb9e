// The key-value store on the device: one SQLite file, prefs.db, that the sqlite3 tool can read.
#pragma once

#include <filesystem>
#include <mutex>

#include "platform/KeyValueStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace dunmere::platform {

// Table prefs(key TEXT PRIMARY KEY, kind TEXT, value), WAL journal. The first write after a commit opens a
// transaction that takes every write up to the next Commit (the end of the frame): once Commit returns, those
// writes survive a crash of the process together; a crash before it loses them together. Reads on this store
// see them at once; another connection (the sqlite3 tool) sees them after the commit. The destructor commits.
//
// Opening: a file that SQLite calls damaged (corrupt, not a database) is moved aside as
// "<file>.corrupt-<UTC time>" (with its -wal and -shm files), logged, and a fresh store takes its place. A
// file that another process holds locked is tried again with growing pauses. A file that stays locked, is
// read-only or cannot be opened at all is never touched: the store keeps its values in memory for this run,
// starting from a copy of what the file holds when it can be read, and says so in one error line.
class SqliteKeyValueStore : public KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "prefs.db";

    // Opens (or creates) the store file; its folder is created when missing.
    explicit SqliteKeyValueStore(std::filesystem::path file);
    // The store of a data folder: <dataDir>/prefs.db.
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir) { return dataDir / FILE_NAME; }
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    bool SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    bool SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    std::optional<int64_t> GetWholeNumber(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    std::optional<ValueKind> KindOf(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool WriteTogether(const std::function<bool()>& writes) override;
    void Commit() override;

    const std::filesystem::path& File() const { return file_; }
    // Where an unusable file was moved at opening; empty when the file was fine.
    const std::filesystem::path& KeptAsideAs() const { return keptAside_; }
    // False when the store keeps this run's values in memory because its file cannot be used for saving.
    bool IsPersistent() const { return persistent_; }

private:
    enum Statement { Select, Upsert, Delete, DeleteEverything, StatementCount };

    // Each answers SQLite's primary result code: SQLITE_OK, or why the file cannot be used.
    int OpenFile();  // the store's file, waiting out another process's lock
    int TryOpen(const std::string& target);
    int Prepare();  // journal, check, table and statements of the open connection
    void OpenInMemory(const std::string& reason, bool copyTheFile);
    // Opens the transaction of the writes up to the next commit unless it is open; false (logged) when it
    // cannot be. Called with the mutex held.
    bool InTransaction();
    void Close();
    void KeepAside();
    template <typename Bind>
    bool Write(std::string_view key, ValueKind kind, Bind&& bind);
    // Runs fn(stmt) on the row of the key when it exists with the wanted kind.
    template <typename Read>
    bool ReadRow(std::string_view key, std::optional<ValueKind> kind, Read&& read) const;

    std::filesystem::path file_;
    std::filesystem::path keptAside_;
    bool persistent_ = true;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statements_[StatementCount] = {};
    mutable std::mutex mutex_;
};

}  // namespace dunmere::platform

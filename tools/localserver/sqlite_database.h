#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

// A database that cannot be opened, read or written; the message names the file and why.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One SQLite connection. Values only ever go in through bound parameters.
class Database {
public:
    // Opens (or makes) the file in WAL mode; an empty path is a database in memory. Throws
    // DatabaseError when the file is not a readable database, and then leaves it untouched.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Execute(std::string_view sql);
    std::int64_t LastInsertId() const;
    // Rows the last statement inserted, changed or deleted.
    std::int64_t Changes() const;
    sqlite3* Handle() const { return db; }
    // Frames in the write-ahead log after the latest commit (0 in memory); any thread may ask.
    std::int64_t LogFrames() const { return logFrames.load(std::memory_order_relaxed); }
    // Copies what it can of the write-ahead log into the file without waiting for anyone's
    // transaction; false when another copy is under way or the copy failed.
    bool CopyLog();
    const std::string& Name() const { return name; }
    [[noreturn]] void Fail(std::string_view what) const;

private:
    friend class Statement;
    using Idle = std::vector<sqlite3_stmt*>;

    // A prepared statement of this text, kept from an earlier use or made now; `pool` is where
    // it goes back to (null: it is not kept).
    sqlite3_stmt* Take(std::string_view sql, Idle*& pool);
    void Give(sqlite3_stmt* statement, Idle* pool);
    void Close();
    static int OnCommit(void* self, sqlite3* db, const char* name, int frames);

    // Beyond this many frames (4 KiB each) a commit copies the log itself.
    static constexpr int kLogFramesAtMost = 10000;

    sqlite3* db = nullptr;
    std::string name;
    std::atomic<std::int64_t> logFrames = 0;
    // Statements prepared once and kept by their text, each ready for its next use: a call
    // runs the same few statements, and preparing one costs more than running it.
    std::map<std::string, Idle, std::less<>> idle;
};

// A prepared statement: Bind by 1-based index, then Step through the rows.
class Statement {
public:
    Statement(Database& database, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, const engine::Bytes& blob);
    // True while a row is there to read.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    engine::Bytes Blob(int column) const;
    bool IsNull(int column) const;

private:
    Database& database;
    sqlite3_stmt* statement = nullptr;
    Database::Idle* pool = nullptr;
};

// BEGIN IMMEDIATE .. COMMIT; rolled back when it goes without Commit (an exception).
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database;
    bool open = true;
};

}  // namespace localserver

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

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
    const std::string& Name() const { return name; }
    [[noreturn]] void Fail(std::string_view what) const;

private:
    sqlite3* db = nullptr;
    std::string name;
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

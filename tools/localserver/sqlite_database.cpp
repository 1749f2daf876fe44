#include "tools/localserver/sqlite_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace localserver {

Database::Database(const std::filesystem::path& file)
    : name(file.empty() ? std::string(":memory:") : file.string()) {
    if (!file.empty()) {
        // Made owner-only before SQLite makes it: it holds session tokens, and SQLite gives its
        // -wal and -shm files the database's mode. An existing file is left as it is.
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
        }
    }
    const int opened =
        sqlite3_open_v2(name.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        const std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
        sqlite3_close(db);
        db = nullptr;
        throw DatabaseError("players database " + name + " cannot be opened: " + reason);
    }
    try {
        sqlite3_extended_result_codes(db, 1);
        // A second server on the same file waits for the other's call instead of failing.
        sqlite3_busy_timeout(db, 5000);
        // Reading every page first: a file that is no database or is damaged fails here,
        // before anything is written to it.
        std::string damage;
        try {
            Statement check(*this, "PRAGMA quick_check");
            while (check.Step() && damage.empty()) {
                damage = check.Text(0) == "ok" ? "" : check.Text(0);
            }
        } catch (const DatabaseError&) {
            damage = sqlite3_errmsg(db);
        }
        if (!damage.empty()) {
            throw DatabaseError("players database " + name + " cannot be read: " + damage +
                                " (left as it is)");
        }
        if (!file.empty()) {
            Execute("PRAGMA journal_mode=WAL");
            sqlite3_wal_hook(db, &OnCommit, this);
        }
        // A commit is in the log file when it returns, which a killed process cannot lose;
        // only the copies into the database file wait for the disk.
        Execute("PRAGMA synchronous=NORMAL");
        Execute("PRAGMA foreign_keys=ON");
    } catch (...) {
        Close();
        throw;
    }
}

int Database::OnCommit(void* self, sqlite3* db, const char*, int frames) {
    static_cast<Database*>(self)->logFrames.store(frames, std::memory_order_relaxed);
    // The hook replaces SQLite's own copying. It is left to a connection of its own, outside
    // the calls (LogCheckpointer); one that cannot keep up is overtaken here.
    if (frames >= kLogFramesAtMost) {
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    return SQLITE_OK;
}

bool Database::CopyLog() {
    return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
           SQLITE_OK;
}

Database::~Database() {
    Close();
}

void Database::Close() {
    // SQLite keeps a connection open while any statement of it is.
    for (auto& [sql, statements] : idle) {
        for (sqlite3_stmt* statement : statements) {
            sqlite3_finalize(statement);
        }
    }
    idle.clear();
    sqlite3_close(db);
    db = nullptr;
}

namespace {

// Beyond this many texts a new one is prepared and finalized each use, so that statements
// built from changing text cannot grow the cache without end.
constexpr std::size_t kKeptTexts = 256;

}  // namespace

sqlite3_stmt* Database::Take(std::string_view sql, Idle*& pool) {
    auto found = idle.find(sql);
    if (found == idle.end() && idle.size() < kKeptTexts) {
        found = idle.emplace(std::string(sql), Idle{}).first;
    }
    pool = found == idle.end() ? nullptr : &found->second;
    if (pool != nullptr && !pool->empty()) {
        sqlite3_stmt* statement = pool->back();
        pool->pop_back();
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                           pool != nullptr ? SQLITE_PREPARE_PERSISTENT : 0, &statement,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail("cannot prepare \"" + std::string(sql) + "\"");
    }
    return statement;
}

void Database::Give(sqlite3_stmt* statement, Idle* pool) {
    if (pool == nullptr) {
        sqlite3_finalize(statement);
        return;
    }
    // Reset, it holds no read of the file and no values for its next use.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    pool->push_back(statement);
}

void Database::Fail(std::string_view what) const {
    throw DatabaseError("players database " + name + ": " + std::string(what) + ": " +
                        sqlite3_errmsg(db));
}

void Database::Execute(std::string_view sql) {
    Statement statement(*this, sql);
    while (statement.Step()) {
    }
}

std::int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(db);
}

std::int64_t Database::Changes() const {
    return sqlite3_changes64(db);
}

Statement::Statement(Database& database, std::string_view sql) : database(database) {
    // In the body: `pool` is initialised after `statement`, and would undo what Take set.
    statement = database.Take(sql, pool);
}

Statement::~Statement() {
    database.Give(statement, pool);
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) {
        database.Fail("cannot bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK) {
        database.Fail("cannot bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, const engine::Bytes& blob) {
    // A zero-length blob still binds as a blob, not as null.
    static const std::uint8_t none = 0;
    if (sqlite3_bind_blob64(statement, index, blob.empty() ? &none : blob.data(), blob.size(),
                            SQLITE_TRANSIENT) != SQLITE_OK) {
        database.Fail("cannot bind");
    }
    return *this;
}

bool Statement::Step() {
    const int stepped = sqlite3_step(statement);
    if (stepped == SQLITE_ROW) {
        return true;
    }
    if (stepped != SQLITE_DONE) {
        database.Fail("cannot step");
    }
    return false;
}

void Statement::Run() {
    while (Step()) {
    }
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement, column);
    return text == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(text),
                             static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

engine::Bytes Statement::Blob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return data == nullptr ? engine::Bytes() : engine::Bytes(data, data + size);
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

Transaction::Transaction(Database& database) : database(database) {
    database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (open) {
        sqlite3_exec(database.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::Commit() {
    database.Execute("COMMIT");
    open = false;
}

}  // namespace localserver

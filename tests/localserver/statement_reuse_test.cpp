// Prepared statements are kept by their text and reused: each use must start afresh, and two
// open at once of the same text must not share one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "tools/localserver/sqlite_database.h"

namespace localserver::testing {
namespace {

constexpr const char* kInsert = "INSERT INTO item (name) VALUES (?)";
constexpr const char* kSelect = "SELECT name FROM item WHERE id >= ? ORDER BY id";

// How many statements of this text the connection holds prepared.
int Prepared(Database& database, const std::string& sql) {
    int count = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(database.Handle(), nullptr); s != nullptr;
         s = sqlite3_next_stmt(database.Handle(), s)) {
        count += sql == sqlite3_sql(s) ? 1 : 0;
    }
    return count;
}

TEST(StatementReuseTest, AKeptStatementStartsEachUseAfresh) {
    Database database("");
    database.Execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT)");
    for (const char* name : {"a", "b", "c"}) {
        Statement(database, kInsert).Bind(1, name).Run();
    }
    EXPECT_EQ(Prepared(database, kInsert), 1) << "three uses, one statement kept";
    // Left part-way through its rows: the next use starts at the first row again.
    {
        Statement select(database, kSelect);
        select.Bind(1, std::int64_t{1});
        ASSERT_TRUE(select.Step());
        EXPECT_EQ(select.Text(0), "a");
    }
    // Nothing bound: the last use's value is not kept, so no row matches a null.
    EXPECT_FALSE(Statement(database, kSelect).Step());

    // The same text twice at once: each walks its own rows.
    Statement outer(database, kSelect);
    outer.Bind(1, std::int64_t{2});
    ASSERT_TRUE(outer.Step());
    Statement inner(database, kSelect);
    inner.Bind(1, std::int64_t{1});
    ASSERT_TRUE(inner.Step());
    EXPECT_EQ(outer.Text(0), "b");
    EXPECT_EQ(inner.Text(0), "a");
    ASSERT_TRUE(outer.Step());
    EXPECT_EQ(outer.Text(0), "c");
    EXPECT_EQ(Prepared(database, kSelect), 2);
}

TEST(StatementReuseTest, AStatementThatFailedIsUsableAgain) {
    Database database("");
    database.Execute("CREATE TABLE unique_item (name TEXT UNIQUE)");
    constexpr const char* kAdd = "INSERT INTO unique_item (name) VALUES (?)";
    Statement(database, kAdd).Bind(1, "a").Run();
    EXPECT_THROW(Statement(database, kAdd).Bind(1, "a").Run(), DatabaseError);
    Statement(database, kAdd).Bind(1, "b").Run();
    EXPECT_EQ(database.Changes(), 1);
}

}  // namespace
}  // namespace localserver::testing

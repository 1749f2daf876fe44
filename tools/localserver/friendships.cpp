/*
 * Stores friend requests, friendships and stamina gifts as database rows and answers questions
 * about them with one SQL query each. A request or gift has a direction, from one player to
 * another, while a friendship has none and is keyed by the ordered pair. Most lists run through
 * one helper that binds integers and collects the first column. No method opens a transaction, so
 * a caller that needs several statements to hold together must open one.
 */
#include "tools/localserver/friendships.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "tools/localserver/sqlite_database.h"

namespace localserver {
namespace {

// A friendship row names the lower number first, so that one pair has one row.
std::pair<std::int32_t, std::int32_t> Ordered(std::int32_t a, std::int32_t b) {
    // Ordered(7, 3) and Ordered(3, 7) both give {3, 7}; code that reads or writes a friendship by
    // its pair must go through this, or it would miss the row.
    return {std::min(a, b), std::max(a, b)};
}

}  // namespace

std::vector<std::int32_t> Friendships::Numbers(std::string_view sql,
                                               std::initializer_list<std::int64_t> values) {
    Statement select(database, sql);
    // SQLite numbers parameters from 1 but result columns from 0, hence the two different starts
    // here and in Integer(0).
    int index = 1;
    for (const std::int64_t value : values) {
        select.Bind(index++, value);
    }
    std::vector<std::int32_t> numbers;
    while (select.Step()) {
        numbers.push_back(static_cast<std::int32_t>(select.Integer(0)));
    }
    return numbers;
}

bool Friendships::AreFriends(std::int32_t a, std::int32_t b) {
    const auto [low, high] = Ordered(a, b);
    // The selected column does not matter, only whether a row came back.
    return !Numbers("SELECT low_user FROM friendship WHERE low_user = ? AND high_user = ?",
                    {low, high})
                .empty();
}

bool Friendships::IsRequested(std::int32_t from, std::int32_t to) {
    return !Numbers("SELECT from_user FROM friend_request WHERE from_user = ? AND to_user = ?",
                    {from, to})
                .empty();
}

std::vector<std::int32_t> Friendships::Friends(std::int32_t userNo) {
    // The numbered ?1 is bound once and used in four places. For player 7, the row (3, 7) yields 3
    // and the row (7, 9) yields 9.
    return Numbers(
        "SELECT CASE WHEN low_user = ?1 THEN high_user ELSE low_user END FROM friendship"
        " WHERE low_user = ?1 OR high_user = ?1 ORDER BY rowid",
        {userNo});
}

std::vector<std::int32_t> Friendships::RequestsTo(std::int32_t userNo) {
    return Numbers("SELECT from_user FROM friend_request WHERE to_user = ? ORDER BY rowid",
                   {userNo});
}

std::vector<std::int32_t> Friendships::RequestsFrom(std::int32_t userNo) {
    return Numbers("SELECT to_user FROM friend_request WHERE from_user = ? ORDER BY rowid",
                   {userNo});
}

void Friendships::Request(std::int32_t from, std::int32_t to) {
    // With OR IGNORE, a row that would break a uniqueness constraint is skipped without an error,
    // so the earlier row keeps its place in the rowid order.
    Statement(database, "INSERT OR IGNORE INTO friend_request (from_user, to_user) VALUES (?, ?)")
        .Bind(1, from)
        .Bind(2, to)
        .Run();
}

bool Friendships::Withdraw(std::int32_t from, std::int32_t to) {
    Statement(database, "DELETE FROM friend_request WHERE from_user = ? AND to_user = ?")
        .Bind(1, from)
        .Bind(2, to)
        .Run();
    // Read straight after the delete, before another statement can replace the count.
    return database.Changes() > 0;
}

void Friendships::Befriend(std::int32_t a, std::int32_t b) {
    // Either player may have asked, or both, so both directions are cleared; the results are
    // ignored because having no request is fine too.
    Withdraw(a, b);
    Withdraw(b, a);
    const auto [low, high] = Ordered(a, b);
    Statement(database, "INSERT OR IGNORE INTO friendship (low_user, high_user) VALUES (?, ?)")
        .Bind(1, low)
        .Bind(2, high)
        .Run();
}

bool Friendships::Unfriend(std::int32_t a, std::int32_t b) {
    const auto [low, high] = Ordered(a, b);
    Statement(database, "DELETE FROM friendship WHERE low_user = ? AND high_user = ?")
        .Bind(1, low)
        .Bind(2, high)
        .Run();
    return database.Changes() > 0;
}

std::optional<std::int64_t> Friendships::LastGiftDay(std::int32_t from, std::int32_t to) {
    Statement select(database,
                     "SELECT server_day FROM stamina_gift WHERE from_user = ? AND to_user = ?");
    // No row gives nullopt, which keeps "never sent" apart from a stored day of 0.
    if (!select.Bind(1, from).Bind(2, to).Step()) {
        return std::nullopt;
    }
    return select.Integer(0);
}

void Friendships::RecordGift(std::int32_t from, std::int32_t to, std::int64_t serverDay) {
    // One row per direction holds just the latest recorded day: a second gift overwrites the
    // first, without checking that the new day is later.
    Statement(database,
              "INSERT INTO stamina_gift (from_user, to_user, server_day) VALUES (?, ?, ?)"
              " ON CONFLICT (from_user, to_user) DO UPDATE SET server_day = excluded.server_day")
        .Bind(1, from)
        .Bind(2, to)
        .Bind(3, serverDay)
        .Run();
}

std::vector<std::int32_t> Friendships::Strangers(std::int32_t userNo, std::size_t limit) {
    // Each NOT EXISTS tests both orders of the pair, so a request from either side is enough to
    // exclude a player. Newest first rests on higher user numbers being newer.
    return Numbers(
        "SELECT user_no FROM player p WHERE user_no <> ?1"
        " AND NOT EXISTS (SELECT 1 FROM friendship WHERE (low_user = ?1 AND high_user = p.user_no)"
        " OR (high_user = ?1 AND low_user = p.user_no))"
        " AND NOT EXISTS (SELECT 1 FROM friend_request WHERE (from_user = ?1 AND to_user ="
        " p.user_no) OR (to_user = ?1 AND from_user = p.user_no))"
        " ORDER BY user_no DESC LIMIT ?2",
        {userNo, static_cast<std::int64_t>(limit)});
}

std::vector<std::int32_t> Friendships::Find(std::string_view text, std::int32_t userNo) {
    // Numbers binds integers only, so this query binds its text itself. Several players may share
    // a nickname, hence a list; a state without one of the fields extracts as NULL there, which
    // matches nothing.
    Statement select(database,
                     "SELECT user_no FROM player WHERE user_no <> ?1 AND"
                     " (json_extract(state, '$.customerId') = ?2"
                     " OR json_extract(state, '$.nickName') = ?2) ORDER BY user_no");
    select.Bind(1, userNo).Bind(2, text);
    std::vector<std::int32_t> numbers;
    while (select.Step()) {
        numbers.push_back(static_cast<std::int32_t>(select.Integer(0)));
    }
    return numbers;
}

}  // namespace localserver

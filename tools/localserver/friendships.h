#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace localserver {

class Database;

// The friend requests and friendships between players, in the players database: each is one
// row that both players read. Lists keep the order the relations were made in.
class Friendships {
public:
    explicit Friendships(Database& database) : database(database) {}

    bool AreFriends(std::int32_t a, std::int32_t b);
    bool IsRequested(std::int32_t from, std::int32_t to);
    std::vector<std::int32_t> Friends(std::int32_t userNo);
    // Those who asked the player, and those the player asked.
    std::vector<std::int32_t> RequestsTo(std::int32_t userNo);
    std::vector<std::int32_t> RequestsFrom(std::int32_t userNo);

    void Request(std::int32_t from, std::int32_t to);
    // False when there was no such request.
    bool Withdraw(std::int32_t from, std::int32_t to);
    // Makes them friends; the requests between them, either way, are settled by it.
    void Befriend(std::int32_t a, std::int32_t b);
    // False when they were not friends.
    bool Unfriend(std::int32_t a, std::int32_t b);

    // The server day `from` last sent `to` stamina, if ever; and recording one.
    std::optional<std::int64_t> LastGiftDay(std::int32_t from, std::int32_t to);
    void RecordGift(std::int32_t from, std::int32_t to, std::int64_t serverDay);

    // Players with no relation to `userNo` (neither friend nor request either way), newest
    // first, at most `limit`.
    std::vector<std::int32_t> Strangers(std::int32_t userNo, std::size_t limit);
    // The players whose shown id (customer id) or nickname is `text` exactly, but `userNo`.
    std::vector<std::int32_t> Find(std::string_view text, std::int32_t userNo);

private:
    std::vector<std::int32_t> Numbers(std::string_view sql,
                                      std::initializer_list<std::int64_t> values);

    Database& database;
};

}  // namespace localserver

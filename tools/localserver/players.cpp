/*
 * Loads, registers and saves players for one call at a time. BeginCall sets the clock and empties
 * the cache, lookups and Register fill it and hand out pointers into it, and SaveLoaded writes
 * every cached player back and empties it again. Those pointers are therefore good only until the
 * cache is next cleared. Changes to a player stay in memory until SaveLoaded, while issued device
 * ids, store orders and new registrations go to the database at once.
 */
#include "tools/localserver/players.h"

#include <algorithm>

#include "engine/crypto/guid.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/secure_random.h"
#include "src/Common/Json/JsonException.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/player_schema.h"
#include "tools/localserver/player_state.h"

namespace localserver {

// The text is twice as long as the count asks: 16 bytes give 32 characters.
std::string RandomHex(std::size_t bytes) {
    return engine::ToHex(engine::SecureRandomBytes(bytes));
}

std::string RandomDigits(std::size_t count) {
    std::string digits;
    // 250 is the largest multiple of 10 below 256: rejecting above it keeps digits even.
    while (digits.size() < count) {
        // Rejected bytes can leave a round short, so the outer loop draws again until enough
        // digits are kept. A byte of 249 gives 9, while 250 is skipped.
        for (const std::uint8_t byte : engine::SecureRandomBytes(count)) {
            if (byte < 250 && digits.size() < count) {
                digits += static_cast<char>('0' + byte % 10);
            }
        }
    }
    return digits;
}

Players::Players(Database& database, const Fixtures& fixtures, std::size_t issuedLimit)
    : database(database), fixtures(fixtures), issuedLimit(issuedLimit) {
    // Runs before any other statement here, as they need the tables it creates; a database of a
    // newer schema makes construction throw.
    MigratePlayerSchema(database);
}

// Must come before the call's first lookup or registration, because both use this clock for
// hearts. Players still cached from a call that didn't reach SaveLoaded are dropped unsaved.
void Players::BeginCall(std::int64_t nowMilliseconds) {
    ForgetLoaded();
    now = nowMilliseconds;
}

// Returns the players whose earlier session token was replaced or cleared during the call. A token
// going from "a" to "b" or to empty is reported; one going from empty to "a" is not, nor is a
// player registered in this call, who has no token noted at load.
std::vector<std::int32_t> Players::SaveLoaded() {
    std::vector<std::int32_t> sessionsEnded;
    for (const auto& [userNo, player] : loaded) {
        Save(player);
        const auto before = tokensAtLoad.find(userNo);
        if (before != tokensAtLoad.end() && !before->second.empty() &&
            before->second != player.token) {
            sessionsEnded.push_back(userNo);
        }
    }
    ForgetLoaded();
    return sessionsEnded;
}

void Players::ForgetLoaded() {
    loaded.clear();
    tokensAtLoad.clear();
}

Player* Players::LoadWhere(const char* column, const std::string& value) {
    // Only fixed column names reach here; the value is bound.
    Statement select(database, std::string("SELECT user_no, device_id, token, migration_id,"
                                           " migration_salt, migration_digest, migration_failures,"
                                           " highest_retry_key, state FROM player WHERE ") +
                                   column + " = ?");
    // The user number is bound as text too: the column's integer affinity makes SQLite compare
    // "17" as 17.
    select.Bind(1, value);
    if (!select.Step()) {
        return nullptr;
    }
    const auto userNo = static_cast<std::int32_t>(select.Integer(0));
    // The row can match on a value the player no longer has. After MoveToNewDevice the old device
    // id still finds the row until it is saved, and this keeps the old id from leading to the
    // player.
    if (const auto it = loaded.find(userNo); it != loaded.end()) {
        // Already in this call, perhaps changed since the row was written.
        return nullptr;
    }
    Player player;
    player.userNo = userNo;
    player.deviceId = select.Text(1);
    player.token = select.Text(2);
    player.migrationId = select.Text(3);
    player.migrationSalt = select.Blob(4);
    player.migrationDigest = select.Blob(5);
    player.migrationFailures = static_cast<int>(select.Integer(6));
    player.highestRetryKey = select.Integer(7);
    try {
        ReadPlayerState(select.Text(8), player);
    } catch (const Json::JsonException& e) {
        throw DatabaseError("players database " + database.Name() + ": player " +
                            std::to_string(userNo) + " has a broken state: " + e.what());
    }
    // Brings hearts up to the call's time before anyone sees the player, so callers needn't do it
    // themselves.
    player.RegenerateHeart(now);
    // Noted before the caller can change the token, for SaveLoaded to compare.
    tokensAtLoad[userNo] = player.token;
    return &loaded.emplace(userNo, std::move(player)).first->second;
}

// Looks through the cached players first, since a device id changed in this call isn't in the
// database yet.
Player* Players::ByDevice(const std::string& deviceId) {
    for (auto& [userNo, player] : loaded) {
        if (player.deviceId == deviceId) {
            return &player;
        }
    }
    return LoadWhere("device_id", deviceId);
}

Player* Players::ByUserNo(std::int32_t userNo) {
    const auto it = loaded.find(userNo);
    return it != loaded.end() ? &it->second : LoadWhere("user_no", std::to_string(userNo));
}

Player* Players::ByMigrationId(const std::string& migrationId) {
    // Players without a take-over id store an empty one, so an empty search would match an
    // arbitrary player among them.
    if (migrationId.empty()) {
        return nullptr;
    }
    for (auto& [userNo, player] : loaded) {
        if (player.migrationId == migrationId) {
            return &player;
        }
    }
    return LoadWhere("migration_id", migrationId);
}

// Reads the row without loading the player, so a token changed in the current call counts only
// once it is saved. Empty tokens are refused because players without a session store one.
std::optional<std::int32_t> Players::SessionUserNo(const std::string& token) {
    if (token.empty()) {
        return std::nullopt;
    }
    Statement select(database, "SELECT user_no FROM player WHERE token = ?");
    if (!select.Bind(1, token).Step()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(select.Integer(0));
}

std::string Players::IssueDeviceId() {
    std::string deviceId = engine::Guid::NewRandom().ToStringD();
    Statement(database, "INSERT INTO issued_device (device_id) VALUES (?)").Bind(1, deviceId).Run();
    // Keeps the latest issuedLimit ids: with a limit of 1000 and a new seq of 1500, rows up to 500
    // go. An id pushed out this way can no longer be registered.
    Statement(database, "DELETE FROM issued_device WHERE seq <= ?")
        .Bind(1, database.LastInsertId() - static_cast<std::int64_t>(issuedLimit))
        .Run();
    return deviceId;
}

// The order id is the table's primary key, so recording an order a second time fails instead of
// changing its owner.
void Players::RecordStoreOrder(const std::string& orderId, std::int32_t userNo) {
    Statement(database, "INSERT INTO store_order (order_id, user_no) VALUES (?, ?)")
        .Bind(1, orderId)
        .Bind(2, userNo)
        .Run();
}

std::optional<std::int32_t> Players::StoreOrderOwner(const std::string& orderId) {
    Statement owner(database, "SELECT user_no FROM store_order WHERE order_id = ?");
    if (!owner.Bind(1, orderId).Step()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(owner.Integer(0));
}

Player* Players::Register(const std::string& deviceId) {
    // Deleting the id both checks and uses it up. No row deleted means it wasn't issued, was
    // pushed out by later ones or has been registered already, and the caller gets null.
    Statement(database, "DELETE FROM issued_device WHERE device_id = ?").Bind(1, deviceId).Run();
    if (database.Changes() == 0) {
        return nullptr;
    }
    const Json::JsonObject& model = fixtures.newPlayer;
    auto number = [&](std::string_view key) { return IntegerAt(model, key).value_or(0); };
    Statement highest(database, "SELECT MAX(user_no) FROM player");
    const std::int64_t first = IntegerAt(model, "firstUserNo").value_or(1);
    // MAX over an empty table still gives a row, holding null, hence the second check. With
    // firstUserNo 1000, the first player gets 1000; once the highest is 1004, the next gets 1005.
    const std::int64_t next =
        highest.Step() && !highest.IsNull(0) ? std::max(first, highest.Integer(0) + 1) : first;

    Player player;
    player.deviceId = deviceId;
    player.userNo = static_cast<std::int32_t>(next);
    player.customerId = RandomDigits(10);
    player.nickName = TextAt(model, "nickName").value_or("");
    player.level = static_cast<std::int32_t>(number("level"));
    player.startExp = number("startExp");
    player.nowExp = number("nowExp");
    player.endExp = number("endExp");
    player.freeFuboCoin = number("freeFuboCoin");
    player.paidFuboCoin = number("paidFuboCoin");
    player.freeFuboGem = number("freeFuboGem");
    player.paidFuboGem = number("paidFuboGem");
    player.maxFuboCoin = number("maxFuboCoin");
    player.heart = static_cast<std::int32_t>(number("heart"));
    player.heartMax = static_cast<std::int32_t>(number("heartMax"));
    player.heartRemainingTime = number("heartRemainingTime");
    player.heartIntervalTime = number("heartIntervalTime");
    // Hearts count from registration; left at 0, the next load would count all the time since 1970
    // as elapsed.
    player.heartCountedAt = now;
    // Situations a new player has reached from the start (their advice is due at once).
    player.tutorialSituationFlags = WordsAt(model, "tutorialSituationFlags");
    if (const Json::JsonObject* badges = ObjectAt(model, "badgeMap")) {
        player.badgeMap = *badges;
    }
    // Written at once, so the next registration of the call counts on from this number.
    Save(player);
    return &loaded.emplace(player.userNo, std::move(player)).first->second;
}

// Changes only the player in memory. Clearing the token ends the session: SaveLoaded reports the
// player if a token was held at load.
std::string Players::MoveToNewDevice(Player& player) {
    player.deviceId = engine::Guid::NewRandom().ToStringD();
    player.token.clear();
    return player.deviceId;
}

// Inserts a new player or overwrites the row with the same user number. Only a clash on that
// number turns into an update; a device id held by another player still fails the statement.
void Players::Save(const Player& player) {
    Statement(database,
              "INSERT INTO player (user_no, device_id, token, migration_id, migration_salt,"
              " migration_digest, migration_failures, highest_retry_key, state)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (user_no) DO UPDATE SET"
              " device_id = excluded.device_id, token = excluded.token,"
              " migration_id = excluded.migration_id, migration_salt = excluded.migration_salt,"
              " migration_digest = excluded.migration_digest,"
              " migration_failures = excluded.migration_failures,"
              " highest_retry_key = excluded.highest_retry_key, state = excluded.state")
        .Bind(1, player.userNo)
        .Bind(2, player.deviceId)
        .Bind(3, player.token)
        .Bind(4, player.migrationId)
        .Bind(5, player.migrationSalt)
        .Bind(6, player.migrationDigest)
        .Bind(7, player.migrationFailures)
        .Bind(8, player.highestRetryKey)
        .Bind(9, PlayerStateJson(player))
        .Run();
}

}  // namespace localserver

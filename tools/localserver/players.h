#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver {

// Every player by device id, and the device ids handed out by "user/first" that have not
// registered yet: the latest `issuedLimit` of them, since a client may ask for ids without end.
// All in the players database; a call works on the players it loaded, which SaveLoaded writes
// back inside the call's transaction. Not locked: the game API holds the lock.
class Players {
public:
    // Brings the database to the current schema first (MigratePlayerSchema).
    Players(Database& database, const Fixtures& fixtures, std::size_t issuedLimit);

    // Starts a call at that server time (Unix milliseconds): hearts regenerate up to it.
    void BeginCall(std::int64_t nowMilliseconds);
    // Writes back every player the call loaded, then forgets them. Returns the user numbers
    // whose session token the call replaced or ended.
    std::vector<std::int32_t> SaveLoaded();
    // Forgets what the call loaded without writing (its transaction was rolled back).
    void ForgetLoaded();

    Player* ByDevice(const std::string& deviceId);
    // A player by number, also another player the call reads or changes (a friend); null
    // for an unknown number.
    Player* ByUserNo(std::int32_t userNo);
    Player* ByMigrationId(const std::string& migrationId);
    // The user number of the player whose current session has this token (never an empty
    // one); none for any other token.
    std::optional<std::int32_t> SessionUserNo(const std::string& token);
    // The players database itself, for the tables a feature keeps beside the players.
    Database& Storage() { return database; }

    // A new random device id, remembered until it registers or is among the oldest.
    std::string IssueDeviceId();
    // Makes the player of an issued device id from new_player.json; null when the id was
    // never issued or has registered already.
    Player* Register(const std::string& deviceId);
    // Moves the player to a new random device id; the old one is forgotten.
    std::string MoveToNewDevice(Player& player);
    // Records a store order as credited to the player; an order is credited once, to one.
    void RecordStoreOrder(const std::string& orderId, std::int32_t userNo);
    // The user number a store order was credited to; none before it is.
    std::optional<std::int32_t> StoreOrderOwner(const std::string& orderId);

private:
    Player* LoadWhere(const char* column, const std::string& value);
    void Save(const Player& player);

    Database& database;
    const Fixtures& fixtures;
    std::size_t issuedLimit;
    std::int64_t now = 0;
    std::map<std::int32_t, Player> loaded;  // by user number
    std::map<std::int32_t, std::string> tokensAtLoad;
};

// Random tokens, ids and digits from the cryptographic generator.
std::string RandomHex(std::size_t bytes);
std::string RandomDigits(std::size_t count);

}  // namespace localserver

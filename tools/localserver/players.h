#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

// Every player of the server run by device id, and the device ids handed out by
// "user/first" that have not registered yet: the latest `issuedLimit` of them, since a client
// may ask for ids without end. Not locked: the game API holds the lock.
class Players {
public:
    Players(const Fixtures& fixtures, std::size_t issuedLimit);

    Player* ByDevice(const std::string& deviceId);
    Player* ByMigrationId(const std::string& migrationId);

    // A new random device id, remembered until it registers or is among the oldest.
    std::string IssueDeviceId();
    // Makes the player of an issued device id from new_player.json; null when the id was
    // never issued or has registered already.
    Player* Register(const std::string& deviceId);
    // Moves the player to a new random device id; the old one is forgotten.
    std::string MoveToNewDevice(Player& player);

private:
    const Fixtures& fixtures;
    std::map<std::string, Player> players;
    std::size_t issuedLimit;
    std::set<std::string> issued;
    std::deque<std::string> issuedOrder;  // oldest first; may name ids registered since
    std::int32_t nextUserNo;
};

// Random tokens, ids and digits from the cryptographic generator.
std::string RandomHex(std::size_t bytes);
std::string RandomDigits(std::size_t count);

}  // namespace localserver

/*
 * Reads and writes whole numbers that sit per id inside named lists of the player's belongings,
 * and reads fixture rules that may not go below zero.
 */
#include "tools/localserver/handlers/belonging_numbers.h"

#include <algorithm>

namespace localserver {

// A missing list and a missing id both give the fallback, so callers that must tell an absent
// number from a stored one use HasStoredNumber.
std::int64_t StoredNumber(const Player& player, std::string_view list, const std::string& id,
                          std::int64_t fallback) {
    const Json::JsonObject* stored = ObjectAt(player.belongings, list);
    return stored != nullptr ? IntegerAt(*stored, id).value_or(fallback) : fallback;
}

bool HasStoredNumber(const Player& player, std::string_view list, const std::string& id) {
    const Json::JsonObject* stored = ObjectAt(player.belongings, list);
    return stored != nullptr && stored->Find(id) != nullptr;
}

void StoreNumber(Player& player, std::string_view list, const std::string& id, std::int64_t value) {
    const Json::JsonObject* stored = ObjectAt(player.belongings, list);
    // The list is copied, changed and put back whole, so the other ids in it keep their numbers.
    Json::JsonObject updated = stored != nullptr ? *stored : Json::JsonObject{};
    Put(updated, id, Integer(value));
    Put(player.belongings, list, Object(std::move(updated)));
}

// A rule of -5 in the record reads as 0.
std::int64_t RuleAt(const Json::JsonObject* rules, std::string_view key, std::int64_t fallback) {
    return rules != nullptr ? std::max<std::int64_t>(IntegerAt(*rules, key).value_or(fallback), 0)
                            : fallback;
}

}  // namespace localserver

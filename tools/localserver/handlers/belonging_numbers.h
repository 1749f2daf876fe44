#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// Numbers the handlers keep per id in a list of the player's belongings (a card's experience,
// a best score), and the non-negative rules of the fixtures.
std::int64_t StoredNumber(const Player& player, std::string_view list, const std::string& id,
                          std::int64_t fallback = 0);
bool HasStoredNumber(const Player& player, std::string_view list, const std::string& id);
void StoreNumber(Player& player, std::string_view list, const std::string& id, std::int64_t value);

// A rule of a fixture record, never below 0; `fallback` without the record or the key.
std::int64_t RuleAt(const Json::JsonObject* rules, std::string_view key, std::int64_t fallback);

}  // namespace localserver

#pragma once

#include <string_view>

#include "engine/crypto/bytes.h"
#include "tools/localserver/player.h"

namespace localserver {

// Take-over passwords: 4 to 12 ASCII letters and digits, kept only as a salted digest.
bool IsAcceptableMigrationPassword(std::string_view password);
void SetMigrationPassword(Player& player, std::string_view password);
// Compares in constant time.
bool MatchesMigrationPassword(const Player& player, std::string_view password);

// Wrong passwords in a row after which a take-over id stops working.
inline constexpr int kMigrationAttempts = 5;

}  // namespace localserver

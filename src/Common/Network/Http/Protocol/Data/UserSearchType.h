/*
 * Lists the two ways to search for a user, by player id or by name, with the JSON text of each.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class UserSearchType { player_id = 0, name = 1 };
constexpr auto EnumNames(UserSearchType) {
    return std::array{Json::EnumName{UserSearchType::player_id, "player_id"},
                      Json::EnumName{UserSearchType::name, "name"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data

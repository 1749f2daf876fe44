/*
 * Describes one user in a matching list and ties each member to its JSON key through Fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::WebSocket::Protocol::Data {

struct MatchingUser {
    std::int32_t userNo = 0;
    // The key is all lower case here, while PuzzleUser spells it nickName; the two are not
    // interchangeable.
    std::string nickname;
    std::string icon;

    template <class Self = MatchingUser>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &Self::userNo),
                          Json::Field("nickname", &Self::nickname),
                          Json::Field("icon", &Self::icon)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol::Data

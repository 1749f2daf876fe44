#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::WebSocket::Protocol::Data {

struct MatchingUser {
    std::int32_t userNo = 0;
    std::string nickname;
    std::string icon;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &MatchingUser::userNo),
                          Json::Field("nickname", &MatchingUser::nickname),
                          Json::Field("icon", &MatchingUser::icon)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol::Data

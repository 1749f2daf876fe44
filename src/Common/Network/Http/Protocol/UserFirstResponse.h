/*
 * Carries the device id given to a new device, the value that UserRegistrationRequest then sends
 * back.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of user/first.
struct UserFirstResponse {
    std::string deviceId;

    template <class Self = UserFirstResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("deviceId", &Self::deviceId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

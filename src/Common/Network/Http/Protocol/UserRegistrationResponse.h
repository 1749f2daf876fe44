/*
 * Carries the token that registration returns; it stays an empty string until it is filled in.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of user/registration.
struct UserRegistrationResponse {
    std::string token;

    template <class Self = UserRegistrationResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("token", &Self::token)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

/*
 * Sends the device id to user/registration, so the answer of user/first has to be there before
 * this request is built.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// Registers the device id that user/first gave.
struct UserRegistrationRequest : IRequestData {
    UserRegistrationRequest() = default;
    // A std::string converts to a request implicitly, as the constructor isn't explicit.
    UserRegistrationRequest(std::string deviceId) : deviceId(std::move(deviceId)) {}

    std::string GetUrl() const override { return "user/registration"; }

    std::string deviceId;

    template <class Self = UserRegistrationRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("deviceId", &Self::deviceId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

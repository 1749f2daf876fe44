/*
 * Describes a request to presentBox/receivePresentAll that carries one number.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PresentBoxReceivePresentAllRequest : IRequestData {
    PresentBoxReceivePresentAllRequest() = default;
    // Not explicit, so an int32 converts to this request: passing 20 gives refleshListSize 20.
    PresentBoxReceivePresentAllRequest(std::int32_t refleshListSize)
        : refleshListSize(refleshListSize) {}

    std::string GetUrl() const override { return "presentBox/receivePresentAll"; }

    std::int32_t refleshListSize = 0;

    template <class Self = PresentBoxReceivePresentAllRequest>
    static constexpr auto Fields() {
        // The key is a string of its own, so renaming the member doesn't change the JSON.
        return std::tuple{Json::Field("refleshListSize", &Self::refleshListSize)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

/*
 * Describes a request to presentBox/receivePresent that names one present by its id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PresentBoxReceivePresentRequest : IRequestData {
    PresentBoxReceivePresentRequest() = default;
    PresentBoxReceivePresentRequest(std::int64_t presentId) : presentId(presentId) {}

    std::string GetUrl() const override { return "presentBox/receivePresent"; }

    // Ids are 64-bit, so keep them in int64 along the way; an int32 can't hold values above
    // 2,147,483,647.
    std::int64_t presentId = 0;

    template <class Self = PresentBoxReceivePresentRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("presentId", &Self::presentId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

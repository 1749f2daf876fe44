/*
 * Describes a request to profile/info for the user given by userNo.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileInfoRequest : IRequestData {
    ProfileInfoRequest() = default;
    // Not explicit, so an int32 converts to this request. The default constructor leaves userNo at
    // 0 instead.
    ProfileInfoRequest(std::int32_t userNo) : userNo(userNo) {}

    std::string GetUrl() const override { return "profile/info"; }

    std::int32_t userNo = 0;

    template <class Self = ProfileInfoRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &Self::userNo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

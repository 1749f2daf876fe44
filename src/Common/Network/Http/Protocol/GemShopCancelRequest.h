/*
 * Carries a cancelled gem shop purchase to its endpoint: GetUrl gives the path, and Fields pairs
 * each JSON key with the member that supplies its value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GemShopCancelRequest : IRequestData {
    GemShopCancelRequest() = default;
    // Inside each initialiser's parentheses the name means the parameter, so the strings are moved
    // from the arguments, not from the members.
    GemShopCancelRequest(std::string productId, std::int32_t errorCode, std::string description)
        : productId(std::move(productId)),
          errorCode(errorCode),
          description(std::move(description)) {}

    std::string GetUrl() const override { return "/gemshop/cancel"; }

    std::string productId;
    std::int32_t errorCode = 0;
    std::string description;

    template <class Self = GemShopCancelRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("productId", &Self::productId),
                          Json::Field("errorCode", &Self::errorCode),
                          Json::Field("description", &Self::description)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

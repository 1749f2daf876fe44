#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PropSellRequest : IRequestData {
    PropSellRequest() = default;
    PropSellRequest(std::vector<std::int64_t> propSeqs, std::int64_t sellPriceCoinTotal)
        : propSeqs(std::move(propSeqs)), sellPriceCoinTotal(sellPriceCoinTotal) {}

    std::string GetUrl() const override { return "prop/sell"; }

    std::vector<std::int64_t> propSeqs;
    std::int64_t sellPriceCoinTotal = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("propSeqs", &PropSellRequest::propSeqs),
                          Json::Field("sellPriceCoinTotal", &PropSellRequest::sellPriceCoinTotal)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

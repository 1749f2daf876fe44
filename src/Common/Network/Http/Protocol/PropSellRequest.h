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

    template <class Self = PropSellRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("propSeqs", &Self::propSeqs),
                          Json::Field("sellPriceCoinTotal", &Self::sellPriceCoinTotal)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ShopBuyRequest : IRequestData {
    ShopBuyRequest() = default;
    ShopBuyRequest(std::string productId) : productId(std::move(productId)) {}

    std::string GetUrl() const override { return "shop/buy"; }

    std::string productId;

    template <class Self = ShopBuyRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("productId", &Self::productId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

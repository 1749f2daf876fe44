#pragma once

#include <array>
#include <string>
#include <tuple>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The products of one trade shop.
struct ShopListRequest : IRequestData {
    enum class ShopType { coin_shop = 0, heart_shop = 1 };
    friend constexpr auto EnumNames(ShopType) {
        return std::array{Json::EnumName{ShopType::coin_shop, "coin_shop"},
                          Json::EnumName{ShopType::heart_shop, "heart_shop"}};
    }

    ShopListRequest() = default;
    ShopListRequest(ShopType shopType) : shopType(shopType) {}

    std::string GetUrl() const override { return "shop/list"; }

    ShopType shopType = ShopType::coin_shop;

    template <class Self = ShopListRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("shopType", &Self::shopType)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

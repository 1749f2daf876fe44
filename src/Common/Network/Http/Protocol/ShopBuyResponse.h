#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ShopItemData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ShopBuyResponse {
    std::optional<std::vector<Data::ShopItemData>> shopItemDataList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("shopItemDataList", &ShopBuyResponse::shopItemDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

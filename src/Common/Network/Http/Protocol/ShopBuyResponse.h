#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ShopItemData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ShopBuyResponse {
    std::optional<std::vector<Data::ShopItemData>> shopItemDataList;

    template <class Self = ShopBuyResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("shopItemDataList", &Self::shopItemDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GachaPaymentType.h"
#include "Common/Network/Http/Protocol/Data/ItemType.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// One way of paying for a gacha: the currency, the price of the whole method
// (itemQty) and the draws that price buys (lotteryCnt).
struct GachaPaymentMethodData {
    GachaPaymentType paymentType = GachaPaymentType::single;
    ItemType itemType = ItemType::none;
    std::string itemId;
    std::int32_t itemQty = 0;
    std::int32_t lotteryCnt = 0;
    bool isEnable = false;
    std::int32_t bulkSalesDiscount = 0;

    template <class Self = GachaPaymentMethodData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("paymentType", &Self::paymentType),
                          Json::Field("itemType", &Self::itemType),
                          Json::Field("itemId", &Self::itemId),
                          Json::Field("itemQty", &Self::itemQty),
                          Json::Field("lotteryCnt", &Self::lotteryCnt),
                          Json::Field("isEnable", &Self::isEnable),
                          Json::Field("bulkSalesDiscount", &Self::bulkSalesDiscount)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

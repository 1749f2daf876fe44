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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("paymentType", &GachaPaymentMethodData::paymentType),
            Json::Field("itemType", &GachaPaymentMethodData::itemType),
            Json::Field("itemId", &GachaPaymentMethodData::itemId),
            Json::Field("itemQty", &GachaPaymentMethodData::itemQty),
            Json::Field("lotteryCnt", &GachaPaymentMethodData::lotteryCnt),
            Json::Field("isEnable", &GachaPaymentMethodData::isEnable),
            Json::Field("bulkSalesDiscount", &GachaPaymentMethodData::bulkSalesDiscount)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ComplateResultCode.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct GemShopPurchaseComplateResultData {
    ComplateResultCode resultCode{};
    std::string transactionId;
    std::string productId;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("resultCode", &GemShopPurchaseComplateResultData::resultCode),
            Json::Field("transactionId", &GemShopPurchaseComplateResultData::transactionId),
            Json::Field("productId", &GemShopPurchaseComplateResultData::productId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

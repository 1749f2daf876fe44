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

    template <class Self = GemShopPurchaseComplateResultData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("resultCode", &Self::resultCode),
                          Json::Field("transactionId", &Self::transactionId),
                          Json::Field("productId", &Self::productId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

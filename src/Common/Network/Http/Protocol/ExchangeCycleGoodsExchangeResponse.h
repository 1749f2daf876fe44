#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeCurerncyData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeCycleGoodsData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeErrorInfo.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ExchangeCycleGoodsExchangeResponse {
    std::optional<Data::ExchangeCurerncyData> currency;
    std::optional<Data::ExchangeCycleGoodsData> goods;
    std::optional<Data::ExchangeErrorInfo> errorInfo;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("currency", &ExchangeCycleGoodsExchangeResponse::currency),
                          Json::Field("goods", &ExchangeCycleGoodsExchangeResponse::goods),
                          Json::Field("errorInfo", &ExchangeCycleGoodsExchangeResponse::errorInfo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

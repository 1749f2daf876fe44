/*
 * Carries the answer to a cycle goods exchange, with Fields() tying each member to its JSON key.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeCurerncyData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeCycleGoodsData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeErrorInfo.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ExchangeCycleGoodsExchangeResponse {
    // The three parts are separate optionals, so a present errorInfo does not rule out present
    // currency or goods; test each one before reading it.
    std::optional<Data::ExchangeCurerncyData> currency;
    std::optional<Data::ExchangeCycleGoodsData> goods;
    std::optional<Data::ExchangeErrorInfo> errorInfo;

    template <class Self = ExchangeCycleGoodsExchangeResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("currency", &Self::currency),
                          Json::Field("goods", &Self::goods),
                          Json::Field("errorInfo", &Self::errorInfo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

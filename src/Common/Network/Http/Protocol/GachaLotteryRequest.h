#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"
#include "Common/Network/Http/Protocol/Data/GachaPaymentType.h"

namespace Zavel::Common::Network::Http::Protocol {

// One draw, or several, of a gacha.
struct GachaLotteryRequest : IRequestData {
    GachaLotteryRequest() = default;
    GachaLotteryRequest(std::string gachaId, Data::GachaPaymentType paymentType,
                        std::int32_t amount)
        : gachaId(std::move(gachaId)), paymentType(paymentType), amount(amount) {}

    std::string GetUrl() const override { return "gacha/lottery"; }

    std::string gachaId;
    Data::GachaPaymentType paymentType = Data::GachaPaymentType::single;
    std::int32_t amount = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("gachaId", &GachaLotteryRequest::gachaId),
                          Json::Field("paymentType", &GachaLotteryRequest::paymentType),
                          Json::Field("amount", &GachaLotteryRequest::amount)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

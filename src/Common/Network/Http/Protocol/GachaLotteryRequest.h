/*
 * Describes a draw by gacha id, payment type and amount, with GetUrl() giving the endpoint and
 * Fields() the JSON keys.
 */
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
    // The amount is stored as given, with no range check, so 0 or a negative number goes through.
    GachaLotteryRequest(std::string gachaId, Data::GachaPaymentType paymentType,
                        std::int32_t amount)
        : gachaId(std::move(gachaId)), paymentType(paymentType), amount(amount) {}

    std::string GetUrl() const override { return "gacha/lottery"; }

    std::string gachaId;
    // A request built without arguments pairs single with an amount of 0, so set the amount as
    // well.
    Data::GachaPaymentType paymentType = Data::GachaPaymentType::single;
    std::int32_t amount = 0;

    template <class Self = GachaLotteryRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("gachaId", &Self::gachaId),
                          Json::Field("paymentType", &Self::paymentType),
                          Json::Field("amount", &Self::amount)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

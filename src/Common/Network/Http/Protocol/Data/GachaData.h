#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GachaPaymentMethodData.h"
#include "Common/Network/Http/Protocol/Data/GachaType.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A gacha on sale. A payment method is absent when the gacha cannot be drawn
// that way; salesEnd is absent for a gacha without an end of sale.
struct GachaData {
    std::string gachaId;
    // A message id, not the text shown.
    std::string name;
    GachaType type = GachaType::scene;
    std::optional<GachaPaymentMethodData> paymentSingle;
    std::optional<GachaPaymentMethodData> paymentMulti;
    std::optional<GachaPaymentMethodData> paymentDaily;
    std::optional<GachaPaymentMethodData> paymentTicket;
    // A multi draw may be cut down to the draws the player can pay for.
    bool canRetail = false;
    bool hasFixedRareGroup = false;
    bool isShowFixedRareBalloon = false;
    std::string rewardTicketId;
    std::int32_t countToGetTicket = 0;
    bool isShowPickupBanner = false;
    std::optional<Utility::DateTime> salesEnd;

    template <class Self = GachaData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("gachaId", &Self::gachaId),
                          Json::Field("name", &Self::name),
                          Json::Field("type", &Self::type),
                          Json::Field("paymentSingle", &Self::paymentSingle),
                          Json::Field("paymentMulti", &Self::paymentMulti),
                          Json::Field("paymentDaily", &Self::paymentDaily),
                          Json::Field("paymentTicket", &Self::paymentTicket),
                          Json::Field("canRetail", &Self::canRetail),
                          Json::Field("hasFixedRareGroup", &Self::hasFixedRareGroup),
                          Json::Field("isShowFixedRareBalloon", &Self::isShowFixedRareBalloon),
                          Json::Field("rewardTicketId", &Self::rewardTicketId),
                          Json::Field("countToGetTicket", &Self::countToGetTicket),
                          Json::Field("isShowPickupBanner", &Self::isShowPickupBanner),
                          Json::Field("salesEnd", &Self::salesEnd)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

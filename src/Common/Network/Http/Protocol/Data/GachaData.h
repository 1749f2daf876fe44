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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("gachaId", &GachaData::gachaId),
                          Json::Field("name", &GachaData::name),
                          Json::Field("type", &GachaData::type),
                          Json::Field("paymentSingle", &GachaData::paymentSingle),
                          Json::Field("paymentMulti", &GachaData::paymentMulti),
                          Json::Field("paymentDaily", &GachaData::paymentDaily),
                          Json::Field("paymentTicket", &GachaData::paymentTicket),
                          Json::Field("canRetail", &GachaData::canRetail),
                          Json::Field("hasFixedRareGroup", &GachaData::hasFixedRareGroup),
                          Json::Field("isShowFixedRareBalloon", &GachaData::isShowFixedRareBalloon),
                          Json::Field("rewardTicketId", &GachaData::rewardTicketId),
                          Json::Field("countToGetTicket", &GachaData::countToGetTicket),
                          Json::Field("isShowPickupBanner", &GachaData::isShowPickupBanner),
                          Json::Field("salesEnd", &GachaData::salesEnd)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

#include "Scenes/Gacha/Data/GachaPaymentData.h"

#include <utility>

namespace Zavel::Scenes::Gacha::Data {

GachaPaymentData::GachaPaymentData(GachaRecord gachaData, PaymentMethod paymentMethod,
                                   std::int32_t ownPayItemQty)
    : gachaData(std::move(gachaData)),
      method(std::move(paymentMethod)),
      itemQty(method.itemQty),
      ownItemQty(ownPayItemQty),
      playCount(method.lotteryCnt) {
    using Zavel::Common::Network::Http::Protocol::Data::GachaPaymentType;
    const bool mayCut = this->gachaData.canRetail && method.paymentType == GachaPaymentType::multi;
    if (!mayCut || ownItemQty >= method.itemQty) {
        return;
    }
    // A method of no draws, or priced below one per draw, has no price per draw
    // to cut by; it stays whole rather than dividing by zero.
    if (method.lotteryCnt <= 0) {
        return;
    }
    const std::int32_t unitPrice = method.itemQty / method.lotteryCnt;
    if (unitPrice <= 0) {
        return;
    }
    playCount = ownItemQty / unitPrice;
    itemQty = unitPrice * playCount;
}

}  // namespace Zavel::Scenes::Gacha::Data

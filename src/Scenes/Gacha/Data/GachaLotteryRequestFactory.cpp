/*
 * Builds the draw request from a payment choice, taking its PlayCount instead of the method's
 * lotteryCnt so that a cut-down multi asks for the reduced number of draws.
 */
#include "Scenes/Gacha/Data/GachaLotteryRequestFactory.h"

namespace Zavel::Scenes::Gacha::Data {

Zavel::Common::Network::Http::Protocol::GachaLotteryRequest CreateGachaLotteryRequest(
    const GachaPaymentData& paymentData) {
    return {paymentData.GachaData().gachaId, paymentData.Method().paymentType,
            paymentData.PlayCount()};
}

}  // namespace Zavel::Scenes::Gacha::Data

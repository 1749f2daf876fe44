#include "Common/Network/Http/Protocol/GachaLotteryRequest.h"

#include "Scenes/Gacha/Data/GachaPaymentData.h"

namespace Zavel::Common::Network::Http::Protocol {

GachaLotteryRequest::GachaLotteryRequest(
    const Zavel::Scenes::Gacha::Data::GachaPaymentData& paymentData)
    : GachaLotteryRequest(paymentData.GachaData().gachaId, paymentData.Method().paymentType,
                          paymentData.PlayCount()) {}

}  // namespace Zavel::Common::Network::Http::Protocol

#pragma once

#include "Common/Network/Http/Protocol/GachaLotteryRequest.h"
#include "Scenes/Gacha/Data/GachaPaymentData.h"

namespace Zavel::Scenes::Gacha::Data {

// The draw that a play button's payment choice stands for. Built here rather than by the
// request itself, so that the protocol records never depend on the screens.
Zavel::Common::Network::Http::Protocol::GachaLotteryRequest CreateGachaLotteryRequest(
    const GachaPaymentData& paymentData);

}  // namespace Zavel::Scenes::Gacha::Data

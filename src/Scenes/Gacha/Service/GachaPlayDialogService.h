#pragma once

#include <functional>

namespace Zavel::Scenes::Gacha::Data {
class GachaPaymentData;
}

namespace Zavel::Scenes::Gacha::Service {

// The one check of every play button: confirms a draw the player can pay for, or explains the
// shortfall and offers the shop that sells what is missing. Nothing is sent from here.
struct GachaPlayDialogService {
    static void CreateConfirmDialogWithCheckMoney(
        const Data::GachaPaymentData& paymentData,
        std::function<void(const Data::GachaPaymentData&)> purchaseGachaHandler);
};

}  // namespace Zavel::Scenes::Gacha::Service

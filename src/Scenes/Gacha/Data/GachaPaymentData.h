#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "Common/Network/Http/Protocol/Data/GachaPaymentMethodData.h"

namespace Zavel::Scenes::Gacha::Data {

// One payment choice of one gacha as a play button offers it. The price and
// the number of draws are fixed when it is made and never change after.
class GachaPaymentData {
public:
    using GachaRecord = Zavel::Common::Network::Http::Protocol::Data::GachaData;
    using PaymentMethod = Zavel::Common::Network::Http::Protocol::Data::GachaPaymentMethodData;

    // A multi draw of a gacha that allows it is cut down to the whole draws
    // that ownPayItemQty pays for at the method's price per draw.
    GachaPaymentData(GachaRecord gachaData, PaymentMethod paymentMethod,
                     std::int32_t ownPayItemQty);

    const GachaRecord& GachaData() const { return gachaData; }
    const PaymentMethod& Method() const { return method; }
    std::int32_t ItemQty() const { return itemQty; }
    std::int32_t OwnItemQty() const { return ownItemQty; }
    std::int32_t PlayCount() const { return playCount; }

    // A choice of no draws buys nothing, so it is never affordable: it would
    // otherwise be confirmed as free and sent with an amount of 0.
    bool IsEnoughMoney() const { return playCount > 0 && ownItemQty >= itemQty; }
    bool IsPaidCoin() const;
    bool IsPaidGem() const;

    // The price on a play button; none for an item the gacha cannot be paid
    // with (only tickets, coins and gems price a draw).
    std::optional<std::string> GetPriceText() const;
    // The price inside the confirmation dialog; none as above.
    std::optional<std::string> GetPaymentItemQtyString() const;

private:
    GachaRecord gachaData;
    PaymentMethod method;
    std::int32_t itemQty = 0;
    std::int32_t ownItemQty = 0;
    std::int32_t playCount = 0;
};

}  // namespace Zavel::Scenes::Gacha::Data

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/ExchangeCurerncyData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeGoodsPrice.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Scenes::Exchange::Store {

// What the player holds to pay with: the exchange currencies of the last answer (the event's
// points, friend and ranking medals), and gems and coins from the user data.
class ExchangeUserCurrencyModel {
public:
    using CurrencyData = Zavel::Common::Network::Http::Protocol::Data::ExchangeCurerncyData;
    using Price = Zavel::Common::Network::Http::Protocol::Data::ExchangeGoodsPrice;
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;

    explicit ExchangeUserCurrencyModel(CurrencyData data);

    // A price the client can check and show: an exchange currency of the map, gems or coins.
    // The multi medal is never in the map, so goods priced in it are not exchangeable.
    bool IsSupportedPrice(const Price& price) const;
    // The balance after paying; 0 for an unsupported price.
    std::int64_t CalcQtyAfterPaid(const Price& price) const;
    // Throws std::invalid_argument ("unsupported price => TYPE ID") for an unsupported price.
    std::int64_t GetCurrentCurrencyQty(const Price& price) const;
    ItemData GetCurrencyItemDataForIcon(const Price& price) const;
    int GetExchnageCurrencyQty(const std::string& itemId) const;

    CurrencyData Data;
    std::optional<ItemData> CurrentEventPoint;

private:
    const ItemData* mapped(const std::string& itemId) const;

    std::map<std::string, ItemData> eachExchangeCurrencyItemData;
};

}  // namespace Zavel::Scenes::Exchange::Store

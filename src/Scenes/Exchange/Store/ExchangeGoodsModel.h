#pragma once

#include <string>
#include <variant>

#include "Common/Network/Http/Protocol/Data/ExchangeCycleGoodsData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeLimitedGoodsData.h"

namespace Zavel::Scenes::Exchange::Store {

// One good as a store shows it: its counts, its discount and whether it can be exchanged.
class ExchangeGoodsModel {
public:
    using CycleGoods = Zavel::Common::Network::Http::Protocol::Data::ExchangeCycleGoodsData;
    using LimitedGoods = Zavel::Common::Network::Http::Protocol::Data::ExchangeLimitedGoodsData;
    using GoodsDetailData = Zavel::Common::Network::Http::Protocol::Data::ExchangeGoodsDetail;

    explicit ExchangeGoodsModel(const CycleGoods& data) { UpdataData(data); }
    explicit ExchangeGoodsModel(const LimitedGoods& data) { UpdataData(data); }

    // A cycle good goes once a cycle; a limited one up to its limit, a negative one meaning
    // none.
    void UpdataData(const CycleGoods& data);
    void UpdataData(const LimitedGoods& data);

    const GoodsDetailData& GoodsDetail() const;
    // False also for a price in a currency the client cannot show or check.
    bool IsExchangeable() const { return exchangeable && priceSupported; }
    void SetPriceSupported(bool supported) { priceSupported = supported; }

    std::variant<CycleGoods, LimitedGoods> Data;
    bool IsDiscont = false;
    std::string DisplayDiscountRate;
    bool IsExchangeableCountUnlimited = false;
    int ExchangeableCountCurrent = 0;
    int ExchangeableCountLimit = 0;

private:
    bool exchangeable = false;
    bool priceSupported = true;
};

}  // namespace Zavel::Scenes::Exchange::Store

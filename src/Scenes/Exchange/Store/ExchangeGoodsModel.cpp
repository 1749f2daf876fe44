/*
 * Turns two kinds of goods records into one set of display fields and keeps the record itself in a
 * variant.
 */
#include "Scenes/Exchange/Store/ExchangeGoodsModel.h"

namespace Zavel::Scenes::Exchange::Store {

// Leaves priceSupported alone, so a refreshed good keeps its earlier verdict.
void ExchangeGoodsModel::UpdataData(const CycleGoods& data) {
    Data = data;
    IsDiscont = data.discountRate > 0;
    // Tenths of a percent, shown as whole percents: 150 gives 15.
    DisplayDiscountRate = std::to_string(data.discountRate / 10);
    IsExchangeableCountUnlimited = false;
    exchangeable = !data.isExchanged;
    ExchangeableCountCurrent = data.isExchanged ? 0 : 1;
    ExchangeableCountLimit = 1;
}

void ExchangeGoodsModel::UpdataData(const LimitedGoods& data) {
    Data = data;
    IsDiscont = false;
    DisplayDiscountRate.clear();
    // With a limit of 3, a count of 2 can still be exchanged and 3 cannot; a limit of -1 skips the
    // comparison.
    IsExchangeableCountUnlimited = data.exchangeCount.limit < 0;
    exchangeable =
        IsExchangeableCountUnlimited || data.exchangeCount.current < data.exchangeCount.limit;
    ExchangeableCountCurrent = data.exchangeCount.current;
    ExchangeableCountLimit = data.exchangeCount.limit;
}

// Refers into Data, so the reference must not be kept across UpdataData.
const ExchangeGoodsModel::GoodsDetailData& ExchangeGoodsModel::GoodsDetail() const {
    return std::visit([](const auto& goods) -> const GoodsDetailData& { return goods.goodsDetail; },
                      Data);
}

}  // namespace Zavel::Scenes::Exchange::Store

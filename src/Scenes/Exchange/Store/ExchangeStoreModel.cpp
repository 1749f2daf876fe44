/*
 * Holds one store's goods and opening times, judges whether it is open, and merges exchange
 * answers into its goods. Cycle and limited stores arrive as different types, and the constructors
 * bring them to one shape with a text id and common base data. Both UpdateGoods overloads end in
 * one shared update that matches type, id and goods index.
 */
#include "Scenes/Exchange/Store/ExchangeStoreModel.h"

#include <algorithm>

namespace Zavel::Scenes::Exchange::Store {

namespace {
// These units are in milliseconds, to match UnixMilliseconds.
constexpr std::int64_t kMinute = 60 * 1000;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
}  // namespace

// The numeric cycle id is kept as text, so cycle and limited stores can be compared in the same
// way.
ExchangeStoreModel::ExchangeStoreModel(const CycleStore& store)
    : StoreType(store.storeType),
      StoreId(std::to_string(store.cycleId)),
      Data(static_cast<const Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreBase&>(
          store)),
      IsLimitedStore(false) {
    for (const auto& goods :
         store.goodsList.value_or(std::vector<ExchangeGoodsModel::CycleGoods>{})) {
        ExchnageGoodsModels.emplace_back(goods);
    }
}

ExchangeStoreModel::ExchangeStoreModel(ExchangeStoreType storeType,
                                       const std::optional<LimitedStore>& store)
    : StoreType(storeType), IsLimitedStore(true) {
    if (!store) {
        return;
    }
    StoreId = store->limitedId;
    Data =
        static_cast<const Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreBase&>(*store);
    if (!store->goodsList) {
        return;
    }
    for (const auto& goods : *store->goodsList) {
        if (goods.goodsDetail.goodsIndex == store->pickUpGoodsSeq) {
            // The size is read before the good is appended, so it is that good's index. An index
            // stays valid when the vector grows or the model is copied, where a pointer would not.
            pickupIndex = ExchnageGoodsModels.size();  // the last of several
        }
        ExchnageGoodsModels.emplace_back(goods);
    }
}

// A store missing either time is not open.
bool ExchangeStoreModel::IsOpen(DateTime now) const {
    return Data && Data->openTime && Data->closeTime && *Data->openTime <= now &&
           *Data->closeTime >= now;
}

// No data counts as closed, but data without a close time never does. Before its opening time a
// store is neither open nor closed.
bool ExchangeStoreModel::IsClosed(DateTime now) const {
    return !Data || (Data->closeTime && *Data->closeTime < now);
}

std::int64_t ExchangeStoreModel::millisecondsToClose(DateTime now) const {
    if (!Data || !Data->closeTime) {
        return 0;
    }
    // A close time already past gives 0 rather than a negative span.
    return std::max<std::int64_t>(Data->closeTime->UnixMilliseconds() - now.UnixMilliseconds(), 0);
}

std::string ExchangeStoreModel::RemainingTimeText(DateTime now) const {
    const std::int64_t span = millisecondsToClose(now);
    // Whole days are dropped: 2 days, 2 hours and 7 minutes give "2:07". Seconds are cut off, so
    // the last 59 seconds read "0:00".
    const std::int64_t hours = (span % kDay) / kHour;
    const std::int64_t minutes = (span % kHour) / kMinute;
    return std::to_string(hours) + ":" + (minutes < 10 ? "0" : "") + std::to_string(minutes);
}

std::string ExchangeStoreModel::RemainingDayText(DateTime now) const {
    return std::to_string(millisecondsToClose(now) / kDay + 1);
}

template <class Goods>
bool ExchangeStoreModel::update(ExchangeStoreType storeType, const std::string& storeId,
                                const Goods& data) {
    // A limited store without data has no StoreId, so every answer is refused.
    if (storeType != StoreType || !StoreId || storeId != *StoreId) {
        return false;
    }
    const auto found = std::find_if(
        ExchnageGoodsModels.begin(), ExchnageGoodsModels.end(),
        [&](const auto& m) { return m.GoodsDetail().goodsIndex == data.goodsDetail.goodsIndex; });
    if (found == ExchnageGoodsModels.end()) {
        return false;
    }
    // The good is changed in place, so pointers to it, such as those in the cells' tap callbacks,
    // stay valid.
    found->UpdataData(data);
    return true;
}

bool ExchangeStoreModel::UpdateGoods(ExchangeStoreType storeType,
                                     const ExchangeGoodsModel::CycleGoods& data) {
    return update(storeType, std::to_string(data.cycleId), data);
}

bool ExchangeStoreModel::UpdateGoods(ExchangeStoreType storeType,
                                     const ExchangeGoodsModel::LimitedGoods& data) {
    return update(storeType, data.limitedId, data);
}

}  // namespace Zavel::Scenes::Exchange::Store

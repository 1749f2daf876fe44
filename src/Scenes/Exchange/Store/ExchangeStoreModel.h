#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/ExchangeCycleStore.h"
#include "Common/Network/Http/Protocol/Data/ExchangeLimitedStore.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Exchange/Store/ExchangeGoodsModel.h"

namespace Zavel::Scenes::Exchange::Store {

// One of the four stores as the last "exchange/load" gave it. The times are judged on the
// server-corrected clock, passed in so that a screen judges one frame on one instant.
class ExchangeStoreModel {
public:
    using ExchangeStoreType = Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreType;
    using DateTime = Zavel::Common::Utility::DateTime;
    using CycleStore = Zavel::Common::Network::Http::Protocol::Data::ExchangeCycleStore;
    using LimitedStore = Zavel::Common::Network::Http::Protocol::Data::ExchangeLimitedStore;

    explicit ExchangeStoreModel(const CycleStore& store);
    // A limited store that does not run has no data and no goods.
    ExchangeStoreModel(ExchangeStoreType storeType, const std::optional<LimitedStore>& store);

    static DateTime Now() { return Common::Utility::DateUtility::Now(); }

    // Both ends inclusive.
    bool IsOpen(DateTime now = Now()) const;
    bool IsClosed(DateTime now = Now()) const;
    bool IsNotExists() const { return !Data; }
    // A store that ran and has closed: its goods must be fetched again.
    bool NeedsReload(DateTime now = Now()) const { return Data && IsClosed(now); }
    // Hours (0 to 23) and two-digit minutes to the close: 5:07.
    std::string RemainingTimeText(DateTime now = Now()) const;
    // The whole days to the close plus one: 3 for 2 days 3 hours.
    std::string RemainingDayText(DateTime now = Now()) const;

    // Takes an exchange answer's good into the model of the same index. False when the good
    // is not this store's (another type or store id) or no model has its index.
    bool UpdateGoods(ExchangeStoreType storeType, const ExchangeGoodsModel::CycleGoods& data);
    bool UpdateGoods(ExchangeStoreType storeType, const ExchangeGoodsModel::LimitedGoods& data);

    const ExchangeGoodsModel* PickupGoods() const {
        return pickupIndex ? &ExchnageGoodsModels[*pickupIndex] : nullptr;
    }

    ExchangeStoreType StoreType = ExchangeStoreType::none;
    std::optional<std::string> StoreId;
    std::optional<Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreBase> Data;
    bool IsLimitedStore = false;
    std::vector<ExchangeGoodsModel> ExchnageGoodsModels;

private:
    template <class Goods>
    bool update(ExchangeStoreType storeType, const std::string& storeId, const Goods& data);
    std::int64_t millisecondsToClose(DateTime now) const;

    std::optional<std::size_t> pickupIndex;
};

}  // namespace Zavel::Scenes::Exchange::Store

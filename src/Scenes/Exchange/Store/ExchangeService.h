#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/ExchangeCurerncyData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeStoreType.h"
#include "Scenes/Exchange/Store/ExchangeGoodsModel.h"

namespace Zavel::Scenes::Exchange::Store {

class ExchangeUserCurrencyModel;

// One exchange: the shortage check on what the client knows of the balance, the confirmation
// with the balance before and after, the request, and the result's dialog, whose OK hands the
// answer on. The server decides the exchange itself.
struct ExchangeService {
    using CurrencyData = Zavel::Common::Network::Http::Protocol::Data::ExchangeCurerncyData;
    using StoreType = Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreType;
    template <class Goods>
    using OnSuccess = std::function<void(const CurrencyData&, const Goods&)>;

    static constexpr const char* DialogTitleMsgId = "G_common_dialog_title_exchange";
    static constexpr const char* DialogTextMsgIdOnError = "G_common_dialog_msg_exchange_error";
    static constexpr const char* DialogTextMsgIdOnComplete =
        "G_common_dialog_msg_exchange_complete";

    static void ExchangeCycleGoods(const ExchangeUserCurrencyModel& userCurrency,
                                   StoreType storeType, const ExchangeGoodsModel& goods,
                                   OnSuccess<ExchangeGoodsModel::CycleGoods> onSuccess,
                                   std::function<void()> onError);
    static void ExchangeLimitedGoods(const ExchangeUserCurrencyModel& userCurrency,
                                     StoreType storeType, const ExchangeGoodsModel& goods,
                                     OnSuccess<ExchangeGoodsModel::LimitedGoods> onSuccess,
                                     std::function<void()> onError);
};

}  // namespace Zavel::Scenes::Exchange::Store

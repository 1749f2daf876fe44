/*
 * Interface through which the store screen passes taps to whoever handles them, so the screen need
 * not know the handling class.
 */
#pragma once

#include "Common/Network/Http/Protocol/Data/ExchangeStoreType.h"

namespace Zavel::Scenes::Exchange::Store {

class ExchangeGoodsModel;

// What the store screen reports of its taps.
class IExchangeStoreViewDelegate {
public:
    using StoreType = Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreType;

    virtual ~IExchangeStoreViewDelegate() = default;
    virtual void OnEventNewsButtonTapped() = 0;
    virtual void OnStoreTabButtonTapped(StoreType storeType) = 0;
    // The good comes by reference, so a handler that finishes later must consider its lifetime.
    virtual void OnGoodsButtonTapped(StoreType storeType, const ExchangeGoodsModel& goods) = 0;
};

}  // namespace Zavel::Scenes::Exchange::Store

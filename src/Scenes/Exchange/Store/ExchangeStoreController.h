#pragma once

#include <functional>
#include <map>
#include <memory>

#include "Scenes/Exchange/Store/ExchangeStoreModel.h"
#include "Scenes/Exchange/Store/ExchangeUserCurrencyModel.h"
#include "Scenes/Exchange/Store/IExchangeStoreViewDelegate.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Exchange {
class ExchangeSceneDataPack;
}

namespace Zavel::Scenes::Exchange::Store {

class UIExchangeStoreView;

// The store screen's logic: the models of the last "exchange/load", the tabs' and goods'
// answers, and the reload whenever what is shown is no longer the server's.
class ExchangeStoreController : public engine::Component, public IExchangeStoreViewDelegate {
public:
    void InitWith(const ExchangeSceneDataPack& dataPack,
                  Zavel::Common::Utility::LoadChecker* checker);

    void OnEventNewsButtonTapped() override {}
    void OnStoreTabButtonTapped(StoreType storeType) override;
    void OnGoodsButtonTapped(StoreType storeType, const ExchangeGoodsModel& goods) override;

    // What the screen shows of a store; tests read it.
    const ExchangeStoreModel* StoreModel(StoreType storeType) const;

    // Template.
    engine::Ref<UIExchangeStoreView> storeView;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void reloadSceneAfterConfirm();
    void reloadScene();
    // A good priced in a currency the client does not know cannot be exchanged: it is marked
    // so, and reported once.
    void markUnsupportedPrices();
    template <class Goods>
    void onExchanged(StoreType storeType, const ExchangeUserCurrencyModel::CurrencyData& currency,
                     const Goods& goods);

    std::unique_ptr<ExchangeUserCurrencyModel> userCurrencyModel;
    std::map<StoreType, ExchangeStoreModel> storeModels;
    StoreType currentDisplayStore = StoreType::none;
    std::function<void()> loadPreviousSceneAction;
};

}  // namespace Zavel::Scenes::Exchange::Store

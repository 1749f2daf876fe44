/*
 * Declares the exchange store screen, which sits between the tab bar, the goods views and a
 * delegate that supplies the models. InitWith comes first and already triggers a tab choice. From
 * then on the delegate answers each choice with ChangeDisplayTab, and sends changed balances and
 * stock through SetExchangeInfo.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Common/Network/Http/Protocol/Data/ExchangeStoreType.h"
#include "engine/core/clone_map.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Exchange::Store {

class ExchangeStoreModel;
class ExchangeUserCurrencyModel;
class IExchangeStoreViewDelegate;
class UIExchangeCurrency;
class UIExchangeStoreGoodsView;
class UIExchangeStoreTab;

// The store screen: the medal balances, the event's banner while it runs, the tabs, and one
// goods view per store, made on its first display.
class UIExchangeStoreView : public engine::Component {
public:
    using StoreType = Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreType;

    // The delegate is kept by address, so it must outlive the view's use of it. It can be called
    // back before this method returns.
    void InitWith(const ExchangeUserCurrencyModel& userCurrencyModel,
                  const std::map<StoreType, ExchangeStoreModel>& storeModels,
                  IExchangeStoreViewDelegate& storeViewDelegate,
                  Zavel::Common::Utility::LoadChecker* checker, std::function<void()> reloadAction);
    void ChangeDisplayTab(const ExchangeStoreModel& storeModel);
    void SetExchangeInfo(const ExchangeStoreModel& storeModel,
                         const ExchangeUserCurrencyModel& currencyModel);
    // Null until the store has been displayed through ChangeDisplayTab.
    UIExchangeStoreGoodsView* GoodsView(StoreType storeType) const;

    // Template.
    engine::Ref<engine::Image> backgroundTop;
    engine::Ref<engine::Image> backgroundBottom;
    engine::Ref<Zavel::Common::UIComponents::UIButton> eventNewsButton;
    engine::Ref<engine::Image> topImage;
    engine::Ref<UIExchangeCurrency> userMedalMulti;
    engine::Ref<UIExchangeCurrency> userMedalRanking;
    engine::Ref<UIExchangeCurrency> userMedalFriend;
    engine::Ref<UIExchangeStoreTab> tab;
    engine::Ref<UIExchangeStoreGoodsView> goodsViewTemplate;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onTabChanged(StoreType storeType);

    // Balance views by item id; a medal without data has no entry and is not refreshed.
    std::map<std::string, engine::Ref<UIExchangeCurrency>> userMedalViews;
    std::map<StoreType, engine::Color> backgroundColors;
    // Grows by one entry on a store's first display and is emptied by InitWith.
    std::map<StoreType, engine::Ref<UIExchangeStoreGoodsView>> goodsViews;
    // Not owned; null until InitWith, and tested before each call.
    IExchangeStoreViewDelegate* delegator = nullptr;
};

}  // namespace Zavel::Scenes::Exchange::Store

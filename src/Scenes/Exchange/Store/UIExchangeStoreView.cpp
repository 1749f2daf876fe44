/*
 * Builds the store screen and links its tab bar, goods views and medal balances to a delegate. A
 * tab choice recolours the background and goes to the delegate, which is expected to come back
 * through ChangeDisplayTab with the store's model. Goods views are cloned from a hidden template
 * on a store's first display and kept by store type, so later visits only switch which one is
 * active. SetExchangeInfo refreshes what already exists and creates nothing.
 */
#include "Scenes/Exchange/Store/UIExchangeStoreView.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Exchange/ExchangeLooks.h"
#include "Scenes/Exchange/Store/ExchangeStoreModel.h"
#include "Scenes/Exchange/Store/ExchangeUserCurrencyModel.h"
#include "Scenes/Exchange/Store/IExchangeStoreViewDelegate.h"
#include "Scenes/Exchange/Store/UIExchangeCurrency.h"
#include "Scenes/Exchange/Store/UIExchangeStoreGoodsView.h"
#include "Scenes/Exchange/Store/UIExchangeStoreTab.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Exchange::Store {

void UIExchangeStoreView::InitWith(const ExchangeUserCurrencyModel& userCurrencyModel,
                                   const std::map<StoreType, ExchangeStoreModel>& storeModels,
                                   IExchangeStoreViewDelegate& storeViewDelegate,
                                   Zavel::Common::Utility::LoadChecker* checker,
                                   std::function<void()> reloadAction) {
    delegator = &storeViewDelegate;
    // Both maps are filled again for the new models: the medals just below, the goods views as
    // their stores are displayed.
    goodsViews.clear();
    userMedalViews.clear();
    const auto& medals = userCurrencyModel.Data.medals;
    // With no medals, both items are empty and the balances keep their template state. The pairs
    // hold copies that end with this loop, so the item pointer handed to a view does not last
    // beyond it.
    for (const auto& [view, item] :
         {std::pair{userMedalFriend, medals ? medals->friend_ : std::nullopt},
          std::pair{userMedalRanking, medals ? medals->ranking : std::nullopt}}) {
        if (view && item) {
            view->InitWith(&*item, checker, -1);
            // Keyed by item id so that SetExchangeInfo can look up each balance. If both medals
            // had the same id, the ranking view would replace the friend view here and be the one
            // refreshed.
            userMedalViews[item->itemId] = view;
        }
    }
    if (userMedalMulti) {
        userMedalMulti->Owner().SetActive(false);
    }
    if (eventNewsButton) {
        engine::Ref<UIExchangeStoreView> self(this);
        eventNewsButton->SetOnClickAction([self] {
            if (self && self->delegator) {
                self->delegator->OnEventNewsButtonTapped();
            }
        });
        eventNewsButton->Owner().SetActive(false);
    }
    backgroundColors = {{StoreType::fubo_currency_store, Looks::kBackgroundBlue},
                        {StoreType::medal_store, Looks::kBackgroundBlue},
                        {StoreType::limited_store, Looks::kBackgroundGreen},
                        {StoreType::event_store, Looks::kBackgroundOrange}};
    // The template serves only as the source for clones, so it is kept out of sight.
    if (goodsViewTemplate) {
        goodsViewTemplate->Owner().SetActive(false);
    }
    // The tab bar chooses the currency store, which shows it through the delegate.
    if (tab) {
        engine::Ref<UIExchangeStoreView> self(this);
        // This call selects a tab and so reaches onTabChanged before it returns. The delegate and
        // the background colours must be set by now, or the first choice would neither recolour
        // the screen nor reach the delegate.
        tab->InitWith(
            storeModels,
            [self](StoreType type) {
                if (self) {
                    self->onTabChanged(type);
                }
            },
            userCurrencyModel.CurrentEventPoint, std::move(reloadAction));
    }
    const auto event = storeModels.find(StoreType::event_store);
    // The banner is requested only for an open event store; otherwise the top image stays as the
    // template has it.
    if (event != storeModels.end() && event->second.IsOpen()) {
        engine::Ref<engine::Image> image = topImage;
        namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
        IdLoader::ExchangeLimitedIdLoader::LoadLimitedBanner(
            IdLoader::ExchangeLimitedIdLoader::BannerType::header,
            event->second.StoreId.value_or(""), nullptr,
            [image](std::shared_ptr<const engine::Sprite> sprite) {
                // The sprite may arrive after the image is gone, or not at all. The colour changes
                // only together with the sprite, so a failed load leaves the image untouched.
                if (image && sprite) {
                    image->SetSprite(std::move(sprite));
                    image->SetColor(engine::Color::White());
                }
            });
    }
}

void UIExchangeStoreView::onTabChanged(StoreType storeType) {
    const auto colour = backgroundColors.find(storeType);
    // A store type without an entry keeps the colours of the previous tab.
    if (colour != backgroundColors.end()) {
        for (const auto& image : {backgroundTop, backgroundBottom}) {
            if (image) {
                image->SetColor(colour->second);
            }
        }
    }
    // The goods are not switched here, because that takes the store's model and this method has
    // just its type.
    if (delegator) {
        delegator->OnStoreTabButtonTapped(storeType);
    }
}

void UIExchangeStoreView::ChangeDisplayTab(const ExchangeStoreModel& storeModel) {
    // Clones once per store. With the medal store already shown, a first visit to the event store
    // takes the map from one entry to two, and a return to either clones nothing.
    if (!goodsViews.contains(storeModel.StoreType) && goodsViewTemplate) {
        engine::SceneObject* made = engine::SceneObject::Instantiate(
            goodsViewTemplate->Owner(), goodsViewTemplate->Owner().Parent(), false);
        auto* view = made->GetComponent<UIExchangeStoreGoodsView>();
        // Stored even when the clone lacks the component. The null entry then counts as present,
        // so no second clone is made, and the null checks below skip it.
        goodsViews[storeModel.StoreType] = view;
        if (view) {
            engine::Ref<UIExchangeStoreView> self(this);
            // A checker of its own, which nothing waits on: the cells show as their icons come.
            view->InitWith(
                storeModel,
                [self](StoreType type, const ExchangeGoodsModel& goods) {
                    if (self && self->delegator) {
                        self->delegator->OnGoodsButtonTapped(type, goods);
                    }
                },
                nullptr);
        }
    }
    // Runs after the clone is made, since this loop is also what activates it. If no view exists
    // for the store, the others are still hidden.
    for (const auto& [type, view] : goodsViews) {
        if (view) {
            view->Owner().SetActive(type == storeModel.StoreType);
        }
    }
    if (tab) {
        tab->Redraw(storeModel);
    }
}

void UIExchangeStoreView::SetExchangeInfo(const ExchangeStoreModel& storeModel,
                                          const ExchangeUserCurrencyModel& currencyModel) {
    if (tab) {
        // Redraw also moves the countdown onto this model, dropping the pointer to the previous
        // one. Pass the store on display: another store would change the info areas while the
        // goods stayed as they are.
        tab->Redraw(storeModel);
    }
    // Null for a store not displayed yet, which needs no refresh because its view takes the
    // current model when it is made.
    if (UIExchangeStoreGoodsView* view = GoodsView(storeModel.StoreType)) {
        view->SetExchangeInfo(storeModel);
    }
    for (const auto& [itemId, view] : userMedalViews) {
        if (view) {
            view->SetQtyText(currencyModel.GetExchnageCurrencyQty(itemId));
        }
    }
    // Without an event point the tab keeps its last quantity.
    if (currencyModel.CurrentEventPoint && tab) {
        tab->SetEventPointText(currencyModel.CurrentEventPoint->qty);
    }
}

UIExchangeStoreGoodsView* UIExchangeStoreView::GoodsView(StoreType storeType) const {
    const auto found = goodsViews.find(storeType);
    // Null both for a store without an entry and for one whose view is gone.
    return found == goodsViews.end() ? nullptr : found->second.Get();
}

void UIExchangeStoreView::OnCloned(const engine::CloneMap& map) {
    // Only the template fields are remapped. The maps and the delegate are filled by InitWith,
    // which is called on the clone itself.
    Component::OnCloned(map);
    backgroundTop = map.Remap(backgroundTop);
    backgroundBottom = map.Remap(backgroundBottom);
    eventNewsButton = map.Remap(eventNewsButton);
    topImage = map.Remap(topImage);
    userMedalMulti = map.Remap(userMedalMulti);
    userMedalRanking = map.Remap(userMedalRanking);
    userMedalFriend = map.Remap(userMedalFriend);
    tab = map.Remap(tab);
    goodsViewTemplate = map.Remap(goodsViewTemplate);
}

}  // namespace Zavel::Scenes::Exchange::Store

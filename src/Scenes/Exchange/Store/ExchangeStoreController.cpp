/*
 * Turns a server answer into store models and a balance model, hands them to the view and answers
 * the view's taps. Until InitWith has run there are no models, so a tap finds no store and does
 * nothing. A tapped good goes out through ExchangeService, and the answer is written into the same
 * models before the view is refreshed. A store that has closed leads to a dialog and then a
 * reload, while a failed request or an answer that fits no shown good reloads the scene at once.
 */
#include "Scenes/Exchange/Store/ExchangeStoreController.h"

#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Error/ServerLog.h"
#include "Common/Json/EnumNames.h"
#include "Common/Sounds/SoundManager.h"
#include "Scenes/Exchange/ExchangeSceneDataPack.h"
#include "Scenes/Exchange/ExchangeSceneLoader.h"
#include "Scenes/Exchange/Store/ExchangeService.h"
#include "Scenes/Exchange/Store/UIExchangeStoreView.h"

namespace Zavel::Scenes::Exchange::Store {

namespace {
using Zavel::Common::Error::ServerLog;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
}  // namespace

void ExchangeStoreController::InitWith(const ExchangeSceneDataPack& dataPack,
                                       Zavel::Common::Utility::LoadChecker* checker) {
    // Clearing first keeps a store of an earlier answer from surviving when the new answer leaves
    // it out.
    storeModels.clear();
    loadPreviousSceneAction = dataPack.LoadPreviousSceneAction;
    const auto& response = dataPack.ResponseData;
    const auto stores =
        response.stores.value_or(Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreData{});
    // A cycle store absent from the answer gets no entry, so StoreModel gives null for it and its
    // tab does nothing.
    for (const auto& cycle : {stores.fuboCurrencyStore, stores.medalStore}) {
        if (cycle) {
            storeModels.insert_or_assign(cycle->storeType, ExchangeStoreModel(*cycle));
        }
    }
    // The limited and event stores get an entry even without data, so their tabs still open and
    // can show that nothing is running.
    storeModels.insert_or_assign(StoreType::limited_store,
                                 ExchangeStoreModel(StoreType::limited_store, stores.limitedStore));
    // The event store uses the same constructor as the limited one, so its IsLimitedStore is true
    // and its goods go through ExchangeLimitedGoods.
    storeModels.insert_or_assign(StoreType::event_store,
                                 ExchangeStoreModel(StoreType::event_store, stores.eventStore));
    // Missing currency data becomes an empty value, so the pointer is set before
    // markUnsupportedPrices dereferences it.
    userCurrencyModel = std::make_unique<ExchangeUserCurrencyModel>(
        response.currency.value_or(ExchangeUserCurrencyModel::CurrencyData{}));
    // Needs both the stores and the balance model, and runs before the view is filled so that the
    // cells are drawn with the flags already set.
    markUnsupportedPrices();
    if (storeView) {
        engine::Ref<ExchangeStoreController> self(this);
        storeView->InitWith(*userCurrencyModel, storeModels, *this, checker, [self] {
            if (self) {
                self->reloadSceneAfterConfirm();
            }
        });
    }
}

const ExchangeStoreModel* ExchangeStoreController::StoreModel(StoreType storeType) const {
    const auto found = storeModels.find(storeType);
    return found == storeModels.end() ? nullptr : &found->second;
}

// Support is judged against the current balance model, so this runs again whenever that model is
// replaced.
void ExchangeStoreController::markUnsupportedPrices() {
    for (auto& [type, store] : storeModels) {
        for (ExchangeGoodsModel& goods : store.ExchnageGoodsModels) {
            const auto& price = goods.GoodsDetail().price;
            const bool supported = userCurrencyModel->IsSupportedPrice(price);
            goods.SetPriceSupported(supported);
            if (!supported) {
                ServerLog::SendError(
                    ServerLog::Request::Tag::NotHandleException,
                    "exchange goods " + goods.GoodsDetail().goodsId + " priced in " +
                        std::string(Zavel::Common::Json::EnumToName(price.itemType).value_or("?")) +
                        " " + price.itemId,
                    ServerLog::ExcludeType::TagAndMessageEqual);
            }
        }
    }
}

void ExchangeStoreController::OnStoreTabButtonTapped(StoreType storeType) {
    // This also stops a tap on the shown tab from raising the reload dialog.
    if (storeType == currentDisplayStore) {
        return;
    }
    const auto found = storeModels.find(storeType);
    if (found == storeModels.end()) {
        return;
    }
    // The check comes before currentDisplayStore changes, so a closed store never becomes the
    // displayed one here.
    if (found->second.NeedsReload()) {
        reloadSceneAfterConfirm();
        return;
    }
    // The first tab is chosen while no store is displayed, so it opens without the tap sound.
    if (currentDisplayStore != StoreType::none) {
        SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    }
    currentDisplayStore = storeType;
    if (storeView) {
        storeView->ChangeDisplayTab(found->second);
    }
}

void ExchangeStoreController::OnGoodsButtonTapped(StoreType storeType,
                                                  const ExchangeGoodsModel& goods) {
    if (!goods.IsExchangeable()) {
        return;
    }
    const auto found = storeModels.find(storeType);
    if (found == storeModels.end()) {
        return;
    }
    const ExchangeStoreModel& store = found->second;
    // The store may have closed since its cells were drawn, so the time is judged again at the
    // tap, before any request is sent.
    if (store.NeedsReload()) {
        reloadSceneAfterConfirm();
        return;
    }
    engine::Ref<ExchangeStoreController> self(this);
    // The type is copied because the callbacks run later and should not hold a reference into
    // storeModels.
    const StoreType type = store.StoreType;
    const auto onError = [self] {
        if (self) {
            self->reloadScene();
        }
    };
    // The two requests answer with different goods types, and each callback instantiates
    // onExchanged for its own, which in turn picks the matching UpdateGoods overload.
    if (store.IsLimitedStore) {
        ExchangeService::ExchangeLimitedGoods(
            *userCurrencyModel, type, goods,
            [self, type](const auto& currency, const auto& answer) {
                if (self) {
                    self->onExchanged(type, currency, answer);
                }
            },
            onError);
    } else {
        ExchangeService::ExchangeCycleGoods(
            *userCurrencyModel, type, goods,
            [self, type](const auto& currency, const auto& answer) {
                if (self) {
                    self->onExchanged(type, currency, answer);
                }
            },
            onError);
    }
}

// The balance is replaced even if the good then matches no model. Assigning the new balance
// destroys the old object, so a reference to it must not be used past that point; the view is
// handed the new one at the end.
template <class Goods>
void ExchangeStoreController::onExchanged(StoreType storeType,
                                          const ExchangeUserCurrencyModel::CurrencyData& currency,
                                          const Goods& goods) {
    const auto found = storeModels.find(storeType);
    if (found == storeModels.end()) {
        return;
    }
    userCurrencyModel = std::make_unique<ExchangeUserCurrencyModel>(currency);
    if (!found->second.UpdateGoods(storeType, goods)) {
        // The exchange was paid, but its good is not one shown: the server's picture is
        // fetched again rather than the app ended.
        ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                             "exchange answer for goods of another store",
                             ServerLog::ExcludeType::TagAndMessageEqual);
        reloadScene();
        return;
    }
    // The new balance may map other currencies than the old one, so the flags of all stores are
    // set again before the view reads them.
    markUnsupportedPrices();
    if (storeView) {
        storeView->SetExchangeInfo(found->second, *userCurrencyModel);
    }
}

void ExchangeStoreController::reloadSceneAfterConfirm() {
    // The dialog may outlive this component, so the reference is tested when the button is pressed
    // rather than when the dialog opens.
    engine::Ref<ExchangeStoreController> self(this);
    Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
        "G_exchange_dialog_msg_reload", [self] {
            if (self) {
                self->reloadScene();
            }
        });
}

void ExchangeStoreController::reloadScene() {
    // The stored action is passed on so that the reloaded scene keeps the same way back.
    ExchangeSceneLoader::LoadScene(loadPreviousSceneAction);
}

void ExchangeStoreController::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // The reference copied from the template is exchanged for the clone's own view.
    storeView = map.Remap(storeView);
}

}  // namespace Zavel::Scenes::Exchange::Store

/*
 * Shows the player's gem and coin balances, each split into paid and free amounts, as a page of
 * the settings. Create gathers the currency items and starts the page load, whose callback runs
 * Initialize on the page to fill its widgets. The back action is kept there until OnBackToPrevious
 * calls it.
 */
#include "Scenes/Setting/Balance/BalanceController.h"

#include <utility>

#include "Common/Data/GlobalDataManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Setting/SettingPage.h"

namespace Zavel::Scenes::Setting::Balance {

void BalanceController::Create(Zavel::Common::Utility::LoadChecker* checker,
                               engine::SceneObject* parent, OnViewCreated onCreate,
                               std::function<void()> onBack) {
    const auto& items = Zavel::Common::Data::GlobalDataManager::Instance().GetDisplayItemDatas();
    // Without display items the page still opens, with default-constructed item data.
    const ItemData coin = items ? items->fuboCurrency.coin.free : ItemData{};
    const ItemData gem = items ? items->fuboCurrency.gem.free : ItemData{};
    // The callback holds its own copies of the items and the back action, but only a plain pointer
    // to the checker, which must still be alive when the callback runs.
    LoadPage<BalanceController>(
        Common::Dialog::AssetBundleItem::Scenes__Setting__UITemplates__Balance, checker, parent,
        [coin, gem, checker, onBack](BalanceController& page) {
            page.Initialize(coin, gem, checker, onBack);
        },
        std::move(onCreate), onBack);
}

void BalanceController::Initialize(const ItemData& coinItem, const ItemData& gemItem,
                                   Zavel::Common::Utility::LoadChecker* checker,
                                   std::function<void()> onBack) {
    onBackAction = std::move(onBack);
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // Without user data both amounts are shown as 0.
    fuboGem->Initialize(gemItem, user ? user->PaidFuboGem() : 0, user ? user->FreeFuboGem() : 0,
                        checker);
    fuboCoin->Initialize(coinItem, user ? user->PaidFuboCoin() : 0, user ? user->FreeFuboCoin() : 0,
                         checker);
    attentionLabelText->SetTextFromMessageMasterId("G_setting_money_005");
    attentionText->SetTextFromMessageMasterId("G_setting_money_006");
}

void BalanceController::OnBackToPrevious() {
    // Calling an empty std::function would throw, so a page without a back action ignores the
    // request.
    if (onBackAction) {
        onBackAction();
    }
}

void BalanceController::OnCloned(const engine::CloneMap& map) {
    // A clone starts with references to the template's widgets; remapped to its own, Initialize
    // fills the clone and not the template.
    fuboGem = map.Remap(fuboGem);
    fuboCoin = map.Remap(fuboCoin);
    attentionLabelText = map.Remap(attentionLabelText);
    attentionText = map.Remap(attentionText);
}

}  // namespace Zavel::Scenes::Setting::Balance

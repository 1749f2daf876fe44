/*
 * Fills the body of the level-cap confirmation. Load makes the instance; Redraw then moves the
 * given card object into it, writes both caps and adds a row with the coins before and after the
 * price. Each Redraw creates another coin row under the coin area.
 */
#include "Scenes/Common/CharaCard/UICharaCardLevelUnlockConfirm.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Data/GlobalDataManager.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "Scenes/Common/Utility/MessageText.h"

namespace Zavel::Scenes::Common::CharaCard {

namespace {

// Coins are counted in 64 bits but the row takes int, so values outside its range stop at the
// nearest end instead of wrapping: with a 32-bit int, 3000000000 becomes 2147483647.
int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

UICharaCardLevelUnlockConfirm* UICharaCardLevelUnlockConfirm::Load() {
    engine::SceneObject* object = InstantiateTemplate(
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
            Dialog::AssetBundleItem::
                Scenes__Common__CharaCard__UITemplates__UICharaCardLevelUnlockConfirm));
    return object ? object->GetComponent<UICharaCardLevelUnlockConfirm>() : nullptr;
}

void UICharaCardLevelUnlockConfirm::Redraw(const UserData& data, engine::SceneObject* cardObject) {
    const auto& info = *data.levelUnlockInfo;
    // The card is made elsewhere and may carry the size and offset of its former place, so both
    // are reset after the move. Its rotation stays as it was.
    if (cardObject) {
        cardObject->SetParent(cardArea.Get(), false);
        cardObject->GetTransform().SetLocalScale({1, 1, 1});
        cardObject->GetTransform().SetLocalPosition({0, 0, 0});
    }
    const std::vector<engine::FormatArg> before{info.currentLimitLevel};
    const std::vector<engine::FormatArg> after{info.nextLimitLevel};
    // The message texts below carry the caps, so the numbers given here are plain zeros.
    Icon::BeforeAfterTextData caps(0, 0);
    caps.beforeText = Utility::MessageText("G_characard_level_unlock_before", before);
    caps.afterText = Utility::MessageText("G_cardenhance_text_after_withArrow", after);
    caps.changeAfterColor = true;
    beforeAfterText->SetTexts(caps);

    Icon::UIItemQtyBeforeAfter* row = Icon::UIItemQtyBeforeAfter::LoadTemplate();
    // Without the row template the card and the caps are still shown; only the coin part is left
    // out.
    if (!row) {
        return;
    }
    row->Owner().SetParent(coinQtyArea.Get(), false);
    const auto& items = Zavel::Common::Data::GlobalDataManager::Instance().GetDisplayItemDatas();
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // No user counts as 0 coins. The price is subtracted in 64 bits before clamping: 500 coins and
    // a price of 2000 give an after value of -1500.
    const std::int64_t coins = user ? user->GetTotalFuboCoin() : 0;
    row->Initialize(items ? items->fuboCurrency.coin.free : Icon::ItemIcon::ItemData{},
                    clampToInt(coins), clampToInt(coins - info.unlockPriceCoinQty), nullptr);
}

void UICharaCardLevelUnlockConfirm::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    cardArea = map.Remap(cardArea);
    beforeAfterText = map.Remap(beforeAfterText);
    coinQtyArea = map.Remap(coinQtyArea);
}

}  // namespace Zavel::Scenes::Common::CharaCard

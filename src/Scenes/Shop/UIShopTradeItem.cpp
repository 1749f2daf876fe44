/*
 * Fills one row of the trade list from a trade's data and passes taps on to the list. The same row
 * is filled again on each redraw, so the data and callback are replaced while the button's action
 * is set once. The limited row fills itself as a plain row and then adds its limit.
 */
#include "Scenes/Shop/UIShopTradeItem.h"

#include <cstdint>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/Shop/ShopIcon.h"
#include "Scenes/Shop/ShopUtility.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Shop {

// Expects itemData and moneyItemData to be present, as both are read without a test; only the
// bonus may be missing.
void UIShopTradeItem::SetItemData(const ItemData& data, ClickCallback clickCallback,
                                  Zavel::Common::Utility::LoadChecker* checker) {
    shopItemData = data;
    click = std::move(clickCallback);
    // The action reads click and shopItemData at the time of the tap, so a refilled row answers
    // with its new trade without setting the action again.
    if (!button) {
        button = Owner().GetComponent<Zavel::Common::UIComponents::UIButton>();
        engine::Ref<UIShopTradeItem> self = this;
        button->SetOnClickAction([self] {
            if (self && self->click) {
                self->click(self->shopItemData);
            }
        });
    }
    saleFrameRoot->SetActive(data.saleType != ItemData::SaleType::normal);
    const auto& item = *data.itemData;
    PlaceShopIcon(itemIconImage, item, checker);
    // The main amount includes the bonus: 100 with a bonus of 20 shows 120 here, and the bonus
    // text below names the 20.
    const std::int64_t total = item.qty + (data.bonusItemData ? data.bonusItemData->qty : 0);
    itemQtyText->SetTextFromMessageMasterIdFormat(
        ShopUtility::GetItemQtySuffixMessageId(item.itemType), total);
    // Set on each fill in both directions, as a reused row may have shown a bonus before.
    bonusItemQtyText->Owner().SetActive(data.bonusItemData.has_value());
    if (data.bonusItemData) {
        const engine::FormatArg bonus[] = {engine::FormatArg(data.bonusItemData->qty)};
        bonusItemQtyText->SetTextFromMessageMasterIdFormat(
            "G_shop_dialog_0001",
            Scenes::Common::Utility::MessageText(
                ShopUtility::GetItemQtySuffixMessageId(data.bonusItemData->itemType), bonus));
    }
    PlaceShopIcon(moneyItemIconImage, *data.moneyItemData, checker);
    // Groups the thousands, so 1500 reads 1,500.
    moneyItemQtyText->SetText(engine::FormatNumber(std::int64_t{data.moneyItemData->qty}, "#,0"));
}

void UIShopTradeItem::OnCloned(const engine::CloneMap& map) {
    saleFrameRoot = map.Remap(saleFrameRoot);
    itemIconImage = map.Remap(itemIconImage);
    itemQtyText = map.Remap(itemQtyText);
    bonusItemQtyText = map.Remap(bonusItemQtyText);
    moneyItemIconImage = map.Remap(moneyItemIconImage);
    moneyItemQtyText = map.Remap(moneyItemQtyText);
    // Cleared instead of remapped, so the clone's first SetItemData finds its own button and sets
    // an action that leads to the clone.
    button = nullptr;
}

void UIShopLimitTradeItem::SetItemData(const ItemData& data, ClickCallback clickCallback,
                                       Zavel::Common::Utility::LoadChecker* checker) {
    UIShopTradeItem::SetItemData(data, std::move(clickCallback), checker);
    limitQtyText->SetTextFromMessageMasterIdFormat("G_shop_dialog_0002", data.purchaseLimit);
}

void UIShopLimitTradeItem::OnCloned(const engine::CloneMap& map) {
    UIShopTradeItem::OnCloned(map);
    limitQtyText = map.Remap(limitQtyText);
}

}  // namespace Zavel::Scenes::Shop

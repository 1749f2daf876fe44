/*
 * Fills the view of one gem product and passes its taps on with the product's data. The base sets
 * price, amounts, bonus band and icon; the sale view runs the base first and then adds its
 * remaining count. SetItemData is made to be called repeatedly on one view, so it clears the old
 * texts before it sets new ones, while the icon is requested only once.
 */
#include "Scenes/Shop/UIShopFuboGemItem.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "engine/text/number_format.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Shop {

using Scenes::Common::Icon::ItemIcon;
using Scenes::Common::Icon::ItemIconFactory;

void UIShopFuboGemItemBase::SetItemData(const ItemData& data, ClickCallback clickCallback,
                                        Zavel::Common::Utility::LoadChecker* checker) {
    textPrice->SetText("");
    textBonusCount->SetText("");
    textTotalCount->SetText("");
    imageItemIcon->SetEnabled(false);
    itemData = data;
    engine::Ref<UIShopFuboGemItemBase> self = this;
    // The click reads the stored data at the time of the tap, so a reused view passes on its
    // present product.
    button->SetOnClickAction([self, click = std::move(clickCallback)] {
        if (self && click) {
            click(self->itemData);
        }
    });
    imageBonusBand->Owner().SetActive(data.saleType == ItemData::SaleType::increase);
    // The flag is set before the request, so a second call cannot ask again while the icon is
    // still loading. Without item data it stays unset and a later product may still ask.
    if (!iconAsked && data.itemData) {
        iconAsked = true;
        ItemIconFactory::CreateIcon(
            ItemIcon::IconType::S, *data.itemData, checker, [self](engine::SceneObject* icon) {
                if (!icon) {
                    return;
                }
                // The view can be gone by the time the icon arrives; the icon then has no parent
                // to own it and must be destroyed here.
                if (!self || !self->imageItemIcon) {
                    engine::SceneObject::Destroy(icon);
                    return;
                }
                icon->SetParent(&self->imageItemIcon->Owner(), false);
                // Uniform: the frame's width over the icon's own.
                const float frame =
                    engine::RectTransform::Of(self->imageItemIcon->Owner()).SizeDelta().x;
                const float own = engine::RectTransform::Of(*icon).SizeDelta().x;
                // Guards the division. A frame 90 wide and an icon 120 wide give a scale of 0.75.
                if (own > 0) {
                    icon->GetTransform().SetLocalScale({frame / own, frame / own, 1});
                }
            });
    }
    // The total includes the free gems: 100 with 20 free shows a bonus of 20 and a total of 120.
    // Without free gems the bonus text stays blank from the clearing above.
    std::int64_t total = data.itemData ? data.itemData->qty : 0;
    if (data.freeGemCnt > 0) {
        textBonusCount->SetTextFromMessageMasterIdFormat(
            "G_shop_fubojem_dialog_0004",
            engine::FormatNumber(std::int64_t{data.freeGemCnt}, "#,0"));
        total += data.freeGemCnt;
    }
    textTotalCount->SetTextFromMessageMasterIdFormat("G_shop_dialog_0004",
                                                     engine::FormatNumber(total, "#,0"));
    textPrice->SetTextFromMessageMasterIdFormat("G_shop_fubojem_price", data.price);
}

void UIShopFuboGemItemBase::OnCloned(const engine::CloneMap& map) {
    imageItemIcon = map.Remap(imageItemIcon);
    imageBonusBand = map.Remap(imageBonusBand);
    textPrice = map.Remap(textPrice);
    textBonusCount = map.Remap(textBonusCount);
    textTotalCount = map.Remap(textTotalCount);
    button = map.Remap(button);
}

void UIShopFuboGemItemSale::SetItemData(const ItemData& data, ClickCallback clickCallback,
                                        Zavel::Common::Utility::LoadChecker* checker) {
    UIShopFuboGemItemBase::SetItemData(data, std::move(clickCallback), checker);
    // Limit 3 with 1 bought leaves 2; a count above the limit shows 0, not a negative number.
    textSaleSetCount->SetTextFromMessageMasterIdFormat(
        "G_shop_dialog_0002", std::max(data.purchaseLimit - data.purchaseCnt, 0));
}

void UIShopFuboGemItemSale::OnCloned(const engine::CloneMap& map) {
    UIShopFuboGemItemBase::OnCloned(map);
    textSaleSetCount = map.Remap(textSaleSetCount);
}

}  // namespace Zavel::Scenes::Shop

/*
 * Draws one good into a cell and wires its button. InitWith sets what stays fixed, such as icon,
 * quantity and price, and calls SetExchangeInfo for what an exchange changes. After an exchange
 * SetExchangeInfo can therefore be called alone, without loading icons again. Template parts that
 * are unset are skipped.
 */
#include "Scenes/Exchange/Store/UIExchangeGoods.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Exchange/Store/ExchangeGoodsModel.h"
#include "Scenes/Exchange/Store/UIExchangeCurrency.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Exchange::Store {

void UIExchangeGoods::InitWith(const ExchangeGoodsModel& goods, std::function<void()> onTapped,
                               Zavel::Common::Utility::LoadChecker* checker) {
    if (goodsButton) {
        goodsButton->SetOnClickAction(std::move(onTapped));
    }
    const auto& detail = goods.GoodsDetail();
    // The callback holds the icon area instead of the cell, since the area is all it needs when
    // the icon arrives.
    engine::Ref<engine::SceneObject> area = iconArea;
    Common::Icon::ItemIconFactory::CreateIcon(Common::Icon::ItemIcon::IconType::S, detail.goods,
                                              checker, [area](engine::SceneObject* icon) {
                                                  if (!icon) {
                                                      return;
                                                  }
                                                  // If the area is gone, nothing would own the
                                                  // finished icon, so it is destroyed here.
                                                  if (!area) {
                                                      engine::SceneObject::Destroy(icon);
                                                      return;
                                                  }
                                                  icon->SetParent(area.Get(), false);
                                              });
    if (goodsQty) {
        // The braces widen the quantity to 64 bits and would refuse a narrowing conversion at
        // compile time.
        goodsQty->SetTextFromMessageMasterIdFormat(
            "G_common_format_qty_x", engine::FormatNumber(std::int64_t{detail.goods.qty}, "#,0"));
    }
    if (discountObject) {
        discountObject->SetActive(goods.IsDiscont);
        // The rate text is set only where there is a discount object to go with it.
        if (discountRateText) {
            discountRateText->SetTextFromMessageMasterIdFormat("G_common_format_num_percent",
                                                               goods.DisplayDiscountRate);
        }
    }
    SetExchangeInfo(goods);
    if (price) {
        // The fixed price is shown here, not the balance left after paying.
        price->InitWith(detail.price, checker, detail.price.qty);
    }
}

void UIExchangeGoods::SetExchangeInfo(const ExchangeGoodsModel& goods) {
    if (soldOutObject) {
        // The mark follows IsExchangeable, the same test the controller applies to a tap, so a
        // marked cell is also one whose tap is ignored.
        soldOutObject->SetActive(!goods.IsExchangeable());
    }
    if (!exchangeTnfoText) {
        return;
    }
    // An unlimited good has no meaningful current and limit pair, so it gets a fixed text.
    if (goods.IsExchangeableCountUnlimited) {
        exchangeTnfoText->SetTextFromMessageMasterId("G_exchange_fixed_text_exchange_unlimited");
    } else {
        exchangeTnfoText->SetTextFromMessageMasterIdFormat("G_exchange_format_exchangeable_counts",
                                                           goods.ExchangeableCountCurrent,
                                                           goods.ExchangeableCountLimit);
    }
}

void UIExchangeGoods::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // Any reference left out here would keep pointing at the template, and the cell would then
    // change the template's parts instead of its own.
    goodsButton = map.Remap(goodsButton);
    iconArea = map.Remap(iconArea);
    goodsQty = map.Remap(goodsQty);
    exchangeTnfoText = map.Remap(exchangeTnfoText);
    discountRateText = map.Remap(discountRateText);
    price = map.Remap(price);
    discountObject = map.Remap(discountObject);
    soldOutObject = map.Remap(soldOutObject);
}

}  // namespace Zavel::Scenes::Exchange::Store

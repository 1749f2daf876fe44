/*
 * Declares the row that the trade list clones, in a plain form and one that adds a purchase limit.
 * The list keeps both through the base type, so filling is virtual and a limited row gets its
 * extra text as well. A row holds its own copy of the trade, which a tap hands to the callback.
 */
#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/ShopItemData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Shop {

// One trade of the trade list: what is got (with its bonus) and the gems it costs; the whole
// row is the button.
class UIShopTradeItem : public engine::Component {
public:
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ShopItemData;
    using ClickCallback = std::function<void(const ItemData&)>;

    // May be called again on the same row; the new data and callback then replace the old ones.
    virtual void SetItemData(const ItemData& shopItemData, ClickCallback clickCallback,
                             Zavel::Common::Utility::LoadChecker* checker);
    const ItemData& Data() const { return shopItemData; }

    // Template.
    engine::Ref<engine::SceneObject> saleFrameRoot;
    engine::Ref<engine::Image> itemIconImage;
    // Shows the amount with the bonus already added.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemQtyText;
    // Hidden while the trade has no bonus.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> bonusItemQtyText;
    engine::Ref<engine::Image> moneyItemIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> moneyItemQtyText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Null until the first SetItemData, which takes that as the sign that the tap action is still
    // to be set.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    // May be empty; a tap then does nothing.
    ClickCallback click;
    ItemData shopItemData;
};

// A trade with a purchase limit: also the limit.
class UIShopLimitTradeItem : public UIShopTradeItem {
public:
    void SetItemData(const ItemData& shopItemData, ClickCallback clickCallback,
                     Zavel::Common::Utility::LoadChecker* checker) override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> limitQtyText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Shop

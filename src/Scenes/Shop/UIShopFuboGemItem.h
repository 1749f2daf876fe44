#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/GemShopItemData.h"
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

// One gem product of the shop: price, amount with its free bonus, and the whole view is the
// purchase button. A reused view keeps the icon it asked for first.
class UIShopFuboGemItemBase : public engine::Component {
public:
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::GemShopItemData;
    using ClickCallback = std::function<void(const ItemData&)>;

    virtual void SetItemData(const ItemData& data, ClickCallback clickCallback,
                             Zavel::Common::Utility::LoadChecker* checker);
    const ItemData& Data() const { return itemData; }

    // Template.
    engine::Ref<engine::Image> imageItemIcon;
    engine::Ref<engine::Image> imageBonusBand;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textPrice;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textBonusCount;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textTotalCount;
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool iconAsked = false;
    ItemData itemData;
};

class UIShopFuboGemItemNormal : public UIShopFuboGemItemBase {};

// A limited sale set: also how many more may be bought.
class UIShopFuboGemItemSale : public UIShopFuboGemItemBase {
public:
    void SetItemData(const ItemData& data, ClickCallback clickCallback,
                     Zavel::Common::Utility::LoadChecker* checker) override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textSaleSetCount;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Shop

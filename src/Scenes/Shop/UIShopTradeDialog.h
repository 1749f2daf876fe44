#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/Network/Http/Protocol/Data/ShopItemData.h"
#include "Common/Network/Http/Protocol/ShopListRequest.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace engine {
class CanvasGroup;
}

namespace Zavel::Scenes::Shop {

class UIShopTradeItem;
class UIShopLimitTradeItem;

// The list of one trade shop (gems for coins or for hearts) as the server answers it,
// redrawn from each trade's answer. Too few gems for a trade offers the gem shop.
class UIShopTradeDialog : public Zavel::Common::Popup::PopupBase {
public:
    using ShopType = Zavel::Common::Network::Http::Protocol::ShopListRequest::ShopType;
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ShopItemData;

    // Asks "shop/list"; the popup opens on the answer.
    static void Open(ShopType shopType, std::function<void()> tradeSuccessCallback);

    const std::vector<engine::Ref<UIShopTradeItem>>& Rows() const { return uiShopTradeItemList; }
    const std::vector<engine::Ref<UIShopTradeItem>>& LimitRows() const {
        return uiShopLimitTradeItemList;
    }
    bool IsListShown() const;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::CanvasGroup> scrollCanvasGroup;
    engine::Ref<UIShopTradeItem> uiShopTradeItem;
    engine::Ref<UIShopLimitTradeItem> uIShopLimitTradeItem;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;
    // Where the dialog's header goes: over the screen, not the dialog's frame, so that it
    // covers the scene's own header exactly.
    engine::Ref<engine::SceneObject> headerRoot;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task init(std::vector<ItemData> list);
    engine::Task refresh(std::vector<ItemData> list);
    void updateContents(const std::vector<ItemData>& list);
    void onClickShopItem(const ItemData& data);
    void setListShown(bool shown);

    ShopType shopType{};
    std::function<void()> tradeSuccessCallback;
    std::unique_ptr<Zavel::Common::Utility::LoadChecker> checker;
    std::vector<engine::Ref<UIShopTradeItem>> uiShopTradeItemList;
    std::vector<engine::Ref<UIShopTradeItem>> uiShopLimitTradeItemList;
};

}  // namespace Zavel::Scenes::Shop

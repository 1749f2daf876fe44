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
class Image;
}  // namespace engine

namespace Zavel::Scenes::Shop {

class UITradeItemQtyDetails;

// The confirmation of one trade: what it spends and gives, and the holdings before and after
// (free gems go first). OK trades through the server.
class UIShopTradeDetailsDialog : public Zavel::Common::Popup::PopupBase {
public:
    using ShopType = Zavel::Common::Network::Http::Protocol::ShopListRequest::ShopType;
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ShopItemData;
    using SuccessCallback = std::function<void(const std::vector<ItemData>&)>;

    // Throws std::invalid_argument when the trade lacks its items, its price is not gems or it
    // gives neither coins nor hearts.
    static UIShopTradeDetailsDialog* Open(ShopType shopType, const ItemData& shopItemData,
                                          SuccessCallback tradeSuccessCallback);

    const std::vector<engine::Ref<UITradeItemQtyDetails>>& Rows() const { return rows; }

    // Template.
    engine::Ref<engine::CanvasGroup> contentsCanvasGroup;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> descriptionText;
    engine::Ref<engine::Image> fromItemIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> fromItemQtyText;
    engine::Ref<engine::Image> toItemIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> toItemQtyText;
    engine::Ref<UITradeItemQtyDetails> tradeItemQtyDetails;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cancelButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void init(ShopType shopType);
    engine::Task showWhenLoaded();
    void onTradeClick();
    void onCancelClick();

    ItemData shopItemData;
    SuccessCallback tradeSuccessCallback;
    Zavel::Common::Utility::LoadChecker checker;
    std::vector<engine::Ref<UITradeItemQtyDetails>> rows;
};

}  // namespace Zavel::Scenes::Shop

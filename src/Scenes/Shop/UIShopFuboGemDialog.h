#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/Popup/PopupBase.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Shop/IFuboGemShopPurchaseDelegate.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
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
namespace Zavel::Scenes::Common::Header {
class Header;
}

namespace Zavel::Scenes::Shop {

class UIShopFuboGemItemBase;
class UIShopFuboGemItemNormal;
class UIShopFuboGemItemSale;

// The gem shop's window: limited sale sets and normal packs, each tap a purchase through the
// delegate, the list reloaded from the server after every attempt, and two buttons for the
// legal pages on commercial transactions and fund settlement. Made once per shop manager and
// shown again; views are reused in their old places.
class UIShopFuboGemDialog : public Zavel::Common::Popup::PopupBase {
public:
    using ItemList = IFuboGemShopPurchaseDelegate::ItemList;

    static UIShopFuboGemDialog* Create();
    // `callback` is the close button's; `withoutHeader` leaves out the header a puzzle play
    // has no room for.
    void Init(IFuboGemShopPurchaseDelegate* purchaseDelegate, const ItemList& itemDataList,
              std::function<void()> callback, bool withoutHeader);

    const std::vector<engine::Ref<UIShopFuboGemItemBase>>& SaleItems() const {
        return fuboGemSaleItems;
    }
    const std::vector<engine::Ref<UIShopFuboGemItemBase>>& NormalItems() const {
        return fuboGemNormalItems;
    }
    bool IsListShown() const;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textTitle;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textInfo;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textSpecifiedCommercialTransactionsLaw;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textFundSettlementLaw;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonClose;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonSpecifiedCommercialTransactionsLaw;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonFundSettlementLaw;
    engine::Ref<engine::CanvasGroup> canvasGroupScrollView;
    engine::Ref<engine::SceneObject> contentRootSale;
    engine::Ref<engine::SceneObject> contentRootNormal;
    engine::Ref<UIShopFuboGemItemSale> itemBaseSale;
    engine::Ref<UIShopFuboGemItemNormal> itemBaseNormal;
    // Where the dialog's header goes: over the screen, not the dialog's frame, so that it
    // covers the scene's own header exactly.
    engine::Ref<engine::SceneObject> headerRoot;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    using Views = std::vector<engine::Ref<UIShopFuboGemItemBase>>;

    engine::Task contents(ItemList itemDataList, bool withoutHeader);
    engine::Task build(ItemList itemDataList);
    engine::Task refresh();
    void putAway();
    void onSelectItem(const IFuboGemShopPurchaseDelegate::ItemList::value_type& data);
    void setListShown(bool shown);
    // Opens the notice popup with the shared legal page template, its place filled in.
    static void openLawPage(const char* titleId, const char* lawId);

    IFuboGemShopPurchaseDelegate* purchaseDelegate = nullptr;
    Views fuboGemSaleItems;
    Views fuboGemNormalItems;
    Views fuboGemSaleItemStack;
    Views fuboGemNormalItemStack;
    std::unique_ptr<Zavel::Common::Utility::LoadChecker> checker;
    engine::Ref<Scenes::Common::Header::Header> header;
};

}  // namespace Zavel::Scenes::Shop

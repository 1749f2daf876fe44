/*
 * Shows one trade for confirmation, with what it costs, what it gives and the player's holdings
 * before and after, and sends the purchase on OK. Open checks the trade, clones the template,
 * stores the trade and callback and then runs init, which relies on all of that. The contents stay
 * invisible and untouchable until the shared checker reports the icons loaded. A successful
 * purchase shows a result dialog and gives the new list to the callback; the dialog then goes away
 * with the result's OK, or at once on cancel.
 */
#include "Scenes/Shop/UIShopTradeDetailsDialog.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/ShopBuyRequest.h"
#include "Common/Network/Http/Protocol/ShopBuyResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/Shop/ShopIcon.h"
#include "Scenes/Shop/ShopUtility.h"
#include "Scenes/Shop/UITradeItemQtyDetails.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::Shop {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::ItemType;
using Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

UIShopTradeDetailsDialog* UIShopTradeDetailsDialog::Open(ShopType shopType,
                                                         const ItemData& shopItemData,
                                                         SuccessCallback tradeSuccessCallback) {
    // The list shows only trades that can be made.
    if (const char* fault = ShopUtility::TradeFault(shopItemData)) {
        // Checked before anything is cloned, so a refused trade leaves no object behind. From here
        // on both the item and the price are known to be set, and init dereferences them without
        // asking.
        throw std::invalid_argument("a trade that cannot be made: " + shopItemData.productId +
                                    ", " + fault);
    }
    engine::SceneObject* instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
        AssetBundleItem::Scenes__Shop__ShopTradeDetailsDialog__UITemplates__ShopTradeDetailsDialog);
    auto* dialog = instance->GetComponent<UIShopTradeDetailsDialog>();
    if (!dialog) {
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the trade confirmation template holds no dialog");
    }
    // Stored before init runs, because init reads the member and the buttons use it later. The
    // dialog keeps its own copy, as the caller's list may be replaced while it is open.
    dialog->shopItemData = shopItemData;
    dialog->tradeSuccessCallback = std::move(tradeSuccessCallback);
    dialog->init(shopType);
    return dialog;
}

void UIShopTradeDetailsDialog::init(ShopType shopType) {
    // Hidden through the canvas group instead of being deactivated, so that the object stays
    // active while its task waits for the icons.
    contentsCanvasGroup->SetAlpha(0);
    contentsCanvasGroup->SetInteractable(false);
    const auto& money = *shopItemData.moneyItemData;
    const auto& item = *shopItemData.itemData;
    titleText->SetTextFromMessageMasterId(ShopUtility::GetShopTitleTextMessageId(shopType));
    descriptionText->SetTextFromMessageMasterIdFormat(
        "G_shop_dialog_0007", Scenes::Common::Utility::MessageText(money.name),
        Scenes::Common::Utility::MessageText(item.name));
    PlaceShopIcon(fromItemIconImage, money, &checker);
    fromItemQtyText->SetTextFromMessageMasterIdFormat(
        ShopUtility::GetItemQtySuffixMessageId(ItemType::gem), money.qty);
    // One sum is enough because TradeFault lets through only a bonus of the same item: 500 coins
    // with a bonus of 50 show as 550.
    const std::int64_t total =
        item.qty + (shopItemData.bonusItemData ? shopItemData.bonusItemData->qty : 0);
    PlaceShopIcon(toItemIconImage, item, &checker);
    toItemQtyText->SetTextFromMessageMasterIdFormat(
        ShopUtility::GetItemQtySuffixMessageId(item.itemType), total);

    // The free gems are spent first, the paid ones only for the rest.
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    const std::int64_t price = money.qty;
    const std::int64_t paid = user->PaidFuboGem();
    const std::int64_t free = user->FreeFuboGem();
    // TradeFault leaves only hearts and coins, so whatever is not hearts is coins here.
    const std::int64_t held =
        item.itemType == ItemType::heart ? user->Stamina() : user->GetTotalFuboCoin();
    // The template row is only cloned from. It is hidden first, and each clone is therefore
    // activated explicitly below.
    tradeItemQtyDetails->Owner().SetActive(false);
    struct Row {
        const Protocol::Data::ItemData& item;
        const char* nameId;
        std::int64_t before;
        std::int64_t after;
    };
    // With a price of 100, 30 free and 200 paid gems, the free row goes from 30 to 0 and the paid
    // row from 200 to 130. With 150 free gems the paid row stays at 200 and the free row ends at
    // 50. These figures are a forecast for display; the request sends only the product id.
    const Row rowData[] = {
        {money, "G_shop_dialog_0008", paid, paid - std::max<std::int64_t>(0, price - free)},
        {money, "G_shop_dialog_0009", free, free - std::min(free, price)},
        {item, item.name.c_str(), held, held + total},
    };
    engine::SceneObject* parent = tradeItemQtyDetails->Owner().Parent();
    // The rows are cloned in array order under the template's own parent: paid gems, free gems,
    // then the received item.
    for (const Row& r : rowData) {
        auto* row = engine::SceneObject::Instantiate(tradeItemQtyDetails->Owner(), parent)
                        ->GetComponent<UITradeItemQtyDetails>();
        row->Owner().SetActive(true);
        row->Init(r.item, r.nameId, r.before, r.after, &checker);
        rows.emplace_back(row);
    }
    engine::Ref<UIShopTradeDetailsDialog> self = this;
    okButton->SetOnClickAction([self] {
        if (self) {
            self->onTradeClick();
        }
    });
    cancelButton->SetOnClickAction([self] {
        if (self) {
            self->onCancelClick();
        }
    });
    StartTask(showWhenLoaded());
}

engine::Task UIShopTradeDetailsDialog::showWhenLoaded() {
    // The one checker was given to both large icons and to every row, so the contents appear
    // together and not piece by piece.
    auto loaded = [this] { return checker.IsFinish(); };
    co_await engine::WaitUntil(loaded);
    contentsCanvasGroup->SetAlpha(1);
    contentsCanvasGroup->SetInteractable(true);
}

void UIShopTradeDetailsDialog::onTradeClick() {
    engine::Ref<UIShopTradeDetailsDialog> self = this;
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::ShopBuyRequest,
                                                           Protocol::ShopBuyResponse>(
        Protocol::ShopBuyRequest(shopItemData.productId),
        [self](const Protocol::ShopBuyResponse& response) {
            // Cancel may have destroyed the dialog while the request was under way. Then neither
            // the result nor the callback follows.
            if (!self) {
                return;
            }
            SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_popup_002);
            const engine::FormatArg name[] = {engine::FormatArg(
                Scenes::Common::Utility::MessageText(self->shopItemData.itemData->name))};
            // The result dialog can outlive this one, so its OK tests the reference before
            // destroying the owner.
            Zavel::Common::Dialog::SystemDialog::CreateOkDialog(
                Scenes::Common::Utility::MessageText("G_shop_dialog_0010", name).c_str(), [self] {
                    if (self) {
                        engine::SceneObject::Destroy(&self->Owner());
                    }
                });
            // The list redraws beside the result, not after its OK.
            if (self->tradeSuccessCallback) {
                // A response without a list is passed on as an empty one, so the callback always
                // gets a list to work with.
                self->tradeSuccessCallback(
                    response.shopItemDataList.value_or(std::vector<ItemData>{}));
            }
        });
}

void UIShopTradeDetailsDialog::onCancelClick() {
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_back);
    // Destroys the whole object with its rows; nothing is sent and the success callback is not
    // called.
    engine::SceneObject::Destroy(&Owner());
}

// Covers the template's references only. The rows, trade data and callback are set after cloning,
// by Open and init.
void UIShopTradeDetailsDialog::OnCloned(const engine::CloneMap& map) {
    contentsCanvasGroup = map.Remap(contentsCanvasGroup);
    titleText = map.Remap(titleText);
    descriptionText = map.Remap(descriptionText);
    fromItemIconImage = map.Remap(fromItemIconImage);
    fromItemQtyText = map.Remap(fromItemQtyText);
    toItemIconImage = map.Remap(toItemIconImage);
    toItemQtyText = map.Remap(toItemQtyText);
    tradeItemQtyDetails = map.Remap(tradeItemQtyDetails);
    okButton = map.Remap(okButton);
    cancelButton = map.Remap(cancelButton);
}

}  // namespace Zavel::Scenes::Shop

/*
 * Asks the server for one shop's trades and shows them as rows, with one pool of rows for trades
 * with a purchase limit and another for the rest. The answer builds the dialog, which fills its
 * rows and stays hidden until the rows and the header have loaded. A tap on a row leads either to
 * the offer of the gem shop or to the details dialog, whose new list comes back here and redraws
 * the same rows. The first fill and each redraw use a fresh load checker, made before anything is
 * handed to it.
 */
#include "Scenes/Shop/UIShopTradeDialog.h"

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Json/EnumNames.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/ShopListResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Shop/ShopUtility.h"
#include "Scenes/Shop/UIShopTradeDetailsDialog.h"
#include "Scenes/Shop/UIShopTradeItem.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::Shop {

namespace {

// Names an item's type for the log: "none" when the trade has no such item, and the plain number
// when the enum value has no name.
std::string TradeItemTypeName(
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::ItemData>& item) {
    if (!item) {
        return "none";
    }
    const auto name = Zavel::Common::Json::EnumToName(item->itemType);
    return name ? std::string(*name) : std::to_string(static_cast<int>(item->itemType));
}

// Once a run: every redraw of the list meets the same bad trade again.
void ReportLeftOutTrade(const Zavel::Common::Network::Http::Protocol::Data::ShopItemData& trade,
                        const char* fault) {
    // Keyed by the whole message, so the same product is logged again if its items or its fault
    // change.
    static std::set<std::string> reported;
    const std::string message = "the trade shop leaves out " + trade.productId + " (" +
                                TradeItemTypeName(trade.moneyItemData) + " for " +
                                TradeItemTypeName(trade.itemData) + ", bonus " +
                                TradeItemTypeName(trade.bonusItemData) + "): " + fault;
    // insert gives true in second just for a message that was not in the set yet.
    if (reported.insert(message).second) {
        engine::Log::Error(message);
    }
}

}  // namespace

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

// Nothing is built until the answer arrives, so the shop type and the callback are captured by
// value to outlive this call.
void UIShopTradeDialog::Open(ShopType shopType, std::function<void()> tradeSuccessCallback) {
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::ShopListRequest,
                                                           Protocol::ShopListResponse>(
        Protocol::ShopListRequest(shopType), [shopType, callback = std::move(tradeSuccessCallback)](
                                                 const Protocol::ShopListResponse& response) {
            engine::SceneObject* instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
                AssetBundleItem::Scenes__Shop__ShopTradeDialog__UITemplates__ShopTradeDialog);
            auto* dialog = instance->GetComponent<UIShopTradeDialog>();
            if (!dialog) {
                // The clone already exists at this point, so it is destroyed before the throw;
                // otherwise it would stay in the scene with nobody to close it.
                engine::SceneObject::Destroy(instance);
                throw std::runtime_error("the trade shop template holds no dialog");
            }
            // Both fields are set before init starts, since init reads shopType for the title.
            dialog->shopType = shopType;
            dialog->tradeSuccessCallback = callback;
            // An answer without a list counts as an empty one: the dialog still opens, with no
            // rows.
            dialog->StartTask(
                dialog->init(response.shopItemDataList.value_or(std::vector<ItemData>{})));
        });
}

// The alpha itself is the flag, so there is no second state to keep in step with setListShown.
bool UIShopTradeDialog::IsListShown() const {
    return scrollCanvasGroup->Alpha() > 0;
}

// Alpha and interactivity change together, so a list that is hidden while loading is not left
// interactive.
void UIShopTradeDialog::setListShown(bool shown) {
    scrollCanvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    scrollCanvasGroup->SetInteractable(shown);
}

engine::Task UIShopTradeDialog::init(std::vector<ItemData> list) {
    checker = std::make_unique<Zavel::Common::Utility::LoadChecker>();
    setListShown(false);
    titleText->SetTextFromMessageMasterId(ShopUtility::GetShopTitleTextMessageId(shopType));
    // The two template rows are just sources for cloning and stay inactive; updateContents
    // switches each clone on itself.
    uiShopTradeItem->Owner().SetActive(false);
    uIShopLimitTradeItem->Owner().SetActive(false);
    updateContents(list);
    // The button's action may outlive the dialog, so it holds a Ref and tests it before use.
    engine::Ref<UIShopTradeDialog> self = this;
    closeButton->SetOnClickAction([self] {
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
    // The header gets the same checker as the rows, so the single wait below covers both.
    Scenes::Common::Header::Header::Create(checker.get(), *headerRoot,
                                           [](Scenes::Common::Header::Header& header) {
                                               // No shop opens from inside the shop.
                                               header.SetFuboGemButtonEnable(false);
                                               header.SetStaminaButtonEnable(false);
                                               header.SetFuboCoinButtonEnable(false);
                                           });
    // The wait keeps a plain pointer, so the checker must not be replaced until it has finished.
    Zavel::Common::Utility::LoadChecker* pending = checker.get();
    auto loaded = [pending] { return pending->IsFinish(); };
    co_await engine::WaitUntil(loaded);
    setListShown(true);
}

// Fills rows from the front of each pool and clones a new one when a pool runs out. With three
// unlimited rows left from before and a list of two unlimited trades and one limited, normal ends
// at 2 and the third old row is hidden, while limited ends at 1.
void UIShopTradeDialog::updateContents(const std::vector<ItemData>& list) {
    std::size_t normal = 0;
    std::size_t limited = 0;
    engine::Ref<UIShopTradeDialog> self = this;
    auto click = [self](const ItemData& data) {
        if (self) {
            self->onClickShopItem(data);
        }
    };
    for (const ItemData& product : list) {
        // Bad server data costs that trade alone; the rest of the shop stays usable.
        if (const char* fault = ShopUtility::TradeFault(product)) {
            // Skipped before either index moves, so a trade left out makes no gap among the rows.
            ReportLeftOutTrade(product, fault);
            continue;
        }
        // A limit of 0 means the trade has none.
        const bool isLimited = product.purchaseLimit != 0;
        auto& rows = isLimited ? uiShopLimitTradeItemList : uiShopTradeItemList;
        std::size_t& index = isLimited ? limited : normal;
        // The index grows by one per row filled, so it can reach the pool's size but not pass it,
        // and one new row is enough.
        if (index == rows.size()) {
            // The clone goes under the template's own parent. A limited row is found and stored as
            // its base type; the virtual SetItemData still fills its limit text.
            const engine::SceneObject& original =
                isLimited ? uIShopLimitTradeItem->Owner() : uiShopTradeItem->Owner();
            rows.emplace_back(engine::SceneObject::Instantiate(original, original.Parent())
                                  ->GetComponent<UIShopTradeItem>());
        }
        rows[index]->Owner().SetActive(true);
        rows[index]->SetItemData(product, click, checker.get());
        ++index;
    }
    // Rows beyond the new list are hidden, not destroyed, and serve again when a later list is
    // longer.
    for (std::size_t i = normal; i < uiShopTradeItemList.size(); ++i) {
        uiShopTradeItemList[i]->Owner().SetActive(false);
    }
    for (std::size_t i = limited; i < uiShopLimitTradeItemList.size(); ++i) {
        uiShopLimitTradeItemList[i]->Owner().SetActive(false);
    }
}

// Reads the price without testing for it: a row exists only for a trade in which TradeFault found
// nothing wrong.
void UIShopTradeDialog::onClickShopItem(const ItemData& data) {
    const auto& money = *data.moneyItemData;
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // Having exactly the price is enough: with a price of 50, a user with 50 gems goes on to the
    // details and one with 49 is offered the gem shop.
    if (user->GetTotalFuboGem() < money.qty) {
        SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_popup_001);
        Zavel::Common::Dialog::SystemDialog::CreateYesNoDialogFromMessageMasterId(
            "G_puzzleSetup_check_006",
            [] { Scenes::Common::Header::HeaderShops::Current().OpenFuboGemShopWithClose({}); },
            {});
        return;
    }
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    engine::Ref<UIShopTradeDialog> self = this;
    // The details dialog hands back the list to show after a trade, so the shop is redrawn without
    // another request from here.
    UIShopTradeDetailsDialog::Open(shopType, data, [self](const std::vector<ItemData>& list) {
        if (self) {
            self->StartTask(self->refresh(list));
        }
    });
}

// Takes the list by value because the coroutine goes on after the callback that passed it has
// returned.
engine::Task UIShopTradeDialog::refresh(std::vector<ItemData> list) {
    checker = std::make_unique<Zavel::Common::Utility::LoadChecker>();
    setListShown(false);
    updateContents(list);
    Zavel::Common::Utility::LoadChecker* pending = checker.get();
    auto loaded = [pending] { return pending->IsFinish(); };
    co_await engine::WaitUntil(loaded);
    setListShown(true);
    // Called after each redraw that follows a trade, once the list is visible again; the first
    // fill in init does not call it.
    if (tradeSuccessCallback) {
        tradeSuccessCallback();
    }
}

// Points the template references at the clone's own objects. A template field added to the class
// needs its line here, or the clone would go on using the original's object.
void UIShopTradeDialog::OnCloned(const engine::CloneMap& map) {
    titleText = map.Remap(titleText);
    scrollCanvasGroup = map.Remap(scrollCanvasGroup);
    uiShopTradeItem = map.Remap(uiShopTradeItem);
    uIShopLimitTradeItem = map.Remap(uIShopLimitTradeItem);
    closeButton = map.Remap(closeButton);
    headerRoot = map.Remap(headerRoot);
}

}  // namespace Zavel::Scenes::Shop

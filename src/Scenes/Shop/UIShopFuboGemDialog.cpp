/*
 * Shows the gem products as a sale list and a normal list and starts a purchase for the tapped
 * one. Init sets the fixed texts and buttons, then contents runs as a task: it hides the list,
 * puts old views away, builds the new ones, waits for icons and header, and only then shows the
 * list. After a purchase the delegate's callback leads to refresh, which hides and builds again
 * from a newly loaded list. Views move between the shown lists and the stacks, so that put-away
 * ones are used before new ones are cloned.
 */
#include "Scenes/Shop/UIShopFuboGemDialog.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Common/Json/JsonWriter.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/Data/InformationData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Information/InformationDetailsPopup.h"
#include "Scenes/Shop/PurchasableList.h"
#include "Scenes/Shop/UIShopFuboGemItem.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::Shop {

using Scenes::Common::Dialog::AssetBundleItem;

namespace {

// The place in the legal page template that takes the page's own text.
constexpr std::string_view lowContentReplaceMessage = "MESSAGE";

// The template is notice content JSON and the place sits inside one of its texts: the page's
// text goes in escaped, so that its line breaks and quotes keep the content readable.
std::string lawPageContent(std::string content, std::string_view message) {
    std::string quoted;
    Zavel::Common::Json::JsonWriter::AppendString(quoted, message);
    // AppendString writes a complete JSON string, so the outer quotes are cut off: the template's
    // text already has its own around the place. The view points into quoted, which must therefore
    // live until the last replacement.
    const std::string_view escaped = std::string_view(quoted).substr(1, quoted.size() - 2);
    // The search goes on behind the inserted text, so a page text that itself contains the word
    // MESSAGE is not filled in again and the loop ends. A template without the place comes back
    // unchanged.
    for (std::size_t at = content.find(lowContentReplaceMessage); at != std::string::npos;
         at = content.find(lowContentReplaceMessage, at + escaped.size())) {
        content.replace(at, lowContentReplaceMessage.size(), escaped);
    }
    return content;
}

}  // namespace

UIShopFuboGemDialog* UIShopFuboGemDialog::Create() {
    engine::SceneObject* instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
        AssetBundleItem::Scenes__Shop__ShopFuboGem__UITemplates__ShopFuboGemDialog);
    auto* dialog = instance->GetComponent<UIShopFuboGemDialog>();
    if (!dialog) {
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the gem shop template holds no dialog");
    }
    return dialog;
}

// May be called again on the same dialog: contents puts the earlier views away first. The delegate
// is kept as a bare pointer and used at each tap and reload, so it must outlive them.
void UIShopFuboGemDialog::Init(IFuboGemShopPurchaseDelegate* delegate, const ItemList& itemDataList,
                               std::function<void()> callback, bool withoutHeader) {
    purchaseDelegate = delegate;
    textInfo->SetTextFromMessageMasterId("G_shop_store_payments_error_0004");
    textTitle->SetTextFromMessageMasterId("G_shop_fubojem_title_0001");
    textSpecifiedCommercialTransactionsLaw->SetTextFromMessageMasterId(
        "G_shop_fubojem_dialog_0001");
    textFundSettlementLaw->SetTextFromMessageMasterId("G_shop_fubojem_dialog_0002");
    buttonClose->SetOnClickAction(std::move(callback));
    buttonSpecifiedCommercialTransactionsLaw->SetOnClickAction(
        [] { openLawPage("G_shop_fubojem_dialog_0001", "G_shop_fubojem_law_0001"); });
    buttonFundSettlementLaw->SetOnClickAction(
        [] { openLawPage("G_shop_fubojem_dialog_0002", "G_shop_fubojem_law_0002"); });
    // The two base views serve only as patterns for cloning and stay hidden; build activates each
    // clone itself.
    itemBaseSale->Owner().SetActive(false);
    itemBaseNormal->Owner().SetActive(false);
    setListShown(false);
    StartTask(contents(itemDataList, withoutHeader));
}

// The alpha doubles as the state, so this stays false until the icons, and on a first opening the
// header, have loaded.
bool UIShopFuboGemDialog::IsListShown() const {
    return canvasGroupScrollView->Alpha() > 0;
}

void UIShopFuboGemDialog::setListShown(bool shown) {
    canvasGroupScrollView->SetAlpha(shown ? 1.0f : 0.0f);
    canvasGroupScrollView->SetInteractable(shown);
}

// Takes the list by value: the task runs on after Init has returned, when the caller's list may be
// gone. The same holds for build.
engine::Task UIShopFuboGemDialog::contents(ItemList itemDataList, bool withoutHeader) {
    setListShown(false);
    putAway();
    // Parental approval never waits with this store: the notice stays hidden.
    textInfo->Owner().SetActive(purchaseDelegate->IsParentalControlWait());
    co_await build(std::move(itemDataList));
    // One header per dialog: a later opening shows the one placed before.
    if (header) {
        header->Owner().SetActive(!withoutHeader);
    } else if (!withoutHeader) {
        // Held by a shared pointer because the wait below keeps asking it after this block has
        // handed it to the header; the condition owns a share of its own.
        auto headerChecker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
        engine::Ref<UIShopFuboGemDialog> self = this;
        Scenes::Common::Header::Header::Create(headerChecker.get(), *headerRoot,
                                               [self](Scenes::Common::Header::Header& placed) {
                                                   // No shop opens from inside the shop.
                                                   placed.SetFuboGemButtonEnable(false);
                                                   placed.SetStaminaButtonEnable(false);
                                                   placed.SetFuboCoinButtonEnable(false);
                                                   if (self) {
                                                       self->header = &placed;
                                                   }
                                               });
        auto headerLoadedWait = [headerChecker] { return headerChecker->IsFinish(); };
        co_await engine::WaitUntil(headerLoadedWait);
    }
    setListShown(true);
}

engine::Task UIShopFuboGemDialog::build(ItemList itemDataList) {
    checker = std::make_unique<Zavel::Common::Utility::LoadChecker>();
    engine::Ref<UIShopFuboGemDialog> self = this;
    for (const auto& product : itemDataList) {
        // A purchase limit of 1 or more makes a product a sale set; with 0 it is a normal pack.
        // Each kind has its own stack, since their views come from different templates.
        const bool sale = product.purchaseLimit >= 1;
        Views& stack = sale ? fuboGemSaleItemStack : fuboGemNormalItemStack;
        engine::Ref<UIShopFuboGemItemBase> view;
        if (!stack.empty()) {
            view = stack.back();
            stack.pop_back();
        } else {
            const engine::SceneObject& original =
                sale ? itemBaseSale->Owner() : itemBaseNormal->Owner();
            engine::SceneObject* clone = engine::SceneObject::Instantiate(
                original, sale ? contentRootSale.Get() : contentRootNormal.Get());
            view = clone->GetComponent<UIShopFuboGemItemBase>();
        }
        view->Owner().SetActive(true);
        // The call is virtual, so a sale view also fills in its remaining count. The click goes
        // through the tested reference because the view may be tapped after the dialog is gone.
        view->SetItemData(
            product,
            [self](const auto& data) {
                if (self) {
                    self->onSelectItem(data);
                }
            },
            checker.get());
        (sale ? fuboGemSaleItems : fuboGemNormalItems).push_back(view);
    }
    // Waits for the icons requested by the views above. A reused view that already asked for its
    // icon adds nothing to this checker.
    Zavel::Common::Utility::LoadChecker* pending = checker.get();
    auto iconsLoadedWait = [pending] { return pending->IsFinish(); };
    co_await engine::WaitUntil(iconsLoadedWait);
    // Off and on again so that the layouts place the rebuilt views.
    contentRootSale->SetActive(false);
    contentRootNormal->SetActive(false);
    // The frame in between lets the roots really be inactive once before they come back on.
    co_await engine::NextFrame{};
    contentRootSale->SetActive(true);
    contentRootNormal->SetActive(true);
}

// Last first onto the stacks, so the next build takes the views back in their old order.
void UIShopFuboGemDialog::putAway() {
    // With A, B, C shown, the stack receives C, B, A; build takes from the back and so gets A, B,
    // C again. That matters because each view keeps its first place under the root and its first
    // icon.
    for (auto [shown, stack] : {std::pair{&fuboGemSaleItems, &fuboGemSaleItemStack},
                                std::pair{&fuboGemNormalItems, &fuboGemNormalItemStack}}) {
        for (auto it = shown->rbegin(); it != shown->rend(); ++it) {
            // A view destroyed in the meantime is dropped here, so build can use whatever it finds
            // on a stack without testing it.
            if (*it) {
                (*it)->Owner().SetActive(false);
                stack->push_back(*it);
            }
        }
        shown->clear();
    }
}

void UIShopFuboGemDialog::onSelectItem(const ItemList::value_type& data) {
    engine::Ref<UIShopFuboGemDialog> self = this;
    // The delegate calls back when the attempt is over, and the list is then loaded anew so that
    // the counts left on sale sets follow the server.
    purchaseDelegate->BuyShopItem(data, [self] {
        if (self) {
            self->StartTask(self->refresh());
        }
    });
}

engine::Task UIShopFuboGemDialog::refresh() {
    setListShown(false);
    putAway();
    textInfo->Owner().SetActive(purchaseDelegate->IsParentalControlWait());
    // The holder is shared with the loading task, which fills it in. An optional left empty means
    // that no list came, which differs from a list without products: that one is built and shown
    // empty.
    auto list = std::make_shared<std::optional<ItemList>>();
    co_await LoadPurchasableList(*purchaseDelegate, list);
    if (!*list) {
        // Left empty and hidden; the close button still works.
        co_return;
    }
    co_await build(std::move(**list));
    setListShown(true);
}

void UIShopFuboGemDialog::openLawPage(const char* titleId, const char* lawId) {
    const auto& master = Zavel::Common::Master::MasterManager::Instance();
    Zavel::Common::Network::Http::Protocol::Data::InformationData page;
    page.title = master.GetMessageMasterText(titleId);
    // The shared template is message 0003, and the page's own text replaces the place in it. The
    // button's label serves as the page title.
    page.content = lawPageContent(master.GetMessageMasterText("G_shop_fubojem_law_0003"),
                                  master.GetMessageMasterText(lawId));
    Scenes::Information::InformationDetailsPopup::Open(page, {});
}

void UIShopFuboGemDialog::OnCloned(const engine::CloneMap& map) {
    textTitle = map.Remap(textTitle);
    textInfo = map.Remap(textInfo);
    textSpecifiedCommercialTransactionsLaw = map.Remap(textSpecifiedCommercialTransactionsLaw);
    textFundSettlementLaw = map.Remap(textFundSettlementLaw);
    buttonClose = map.Remap(buttonClose);
    buttonSpecifiedCommercialTransactionsLaw = map.Remap(buttonSpecifiedCommercialTransactionsLaw);
    buttonFundSettlementLaw = map.Remap(buttonFundSettlementLaw);
    canvasGroupScrollView = map.Remap(canvasGroupScrollView);
    contentRootSale = map.Remap(contentRootSale);
    contentRootNormal = map.Remap(contentRootNormal);
    itemBaseSale = map.Remap(itemBaseSale);
    itemBaseNormal = map.Remap(itemBaseNormal);
    header = map.Remap(header);
    headerRoot = map.Remap(headerRoot);
}

}  // namespace Zavel::Scenes::Shop

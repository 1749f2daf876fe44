#include "Scenes/Shop/UIShopFuboGemDialog.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Shop/PurchasableList.h"
#include "Scenes/Shop/UIShopFuboGemItem.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::Shop {

using Scenes::Common::Dialog::AssetBundleItem;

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

void UIShopFuboGemDialog::Init(IFuboGemShopPurchaseDelegate* delegate, const ItemList& itemDataList,
                               std::function<void()> callback, bool withoutHeader) {
    purchaseDelegate = delegate;
    textInfo->SetTextFromMessageMasterId("G_shop_store_payments_error_0004");
    textTitle->SetTextFromMessageMasterId("G_shop_fubojem_title_0001");
    buttonClose->SetOnClickAction(std::move(callback));
    itemBaseSale->Owner().SetActive(false);
    itemBaseNormal->Owner().SetActive(false);
    setListShown(false);
    StartTask(contents(itemDataList, withoutHeader));
}

bool UIShopFuboGemDialog::IsListShown() const {
    return canvasGroupScrollView->Alpha() > 0;
}

void UIShopFuboGemDialog::setListShown(bool shown) {
    canvasGroupScrollView->SetAlpha(shown ? 1.0f : 0.0f);
    canvasGroupScrollView->SetInteractable(shown);
}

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
        auto headerChecker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
        engine::Ref<UIShopFuboGemDialog> self = this;
        Scenes::Common::Header::Header::Create(headerChecker.get(), Owner(),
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
    Zavel::Common::Utility::LoadChecker* pending = checker.get();
    auto iconsLoadedWait = [pending] { return pending->IsFinish(); };
    co_await engine::WaitUntil(iconsLoadedWait);
    // Off and on again so that the layouts place the rebuilt views.
    contentRootSale->SetActive(false);
    contentRootNormal->SetActive(false);
    co_await engine::NextFrame{};
    contentRootSale->SetActive(true);
    contentRootNormal->SetActive(true);
}

// Last first onto the stacks, so the next build takes the views back in their old order.
void UIShopFuboGemDialog::putAway() {
    for (auto [shown, stack] : {std::pair{&fuboGemSaleItems, &fuboGemSaleItemStack},
                                std::pair{&fuboGemNormalItems, &fuboGemNormalItemStack}}) {
        for (auto it = shown->rbegin(); it != shown->rend(); ++it) {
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
    auto list = std::make_shared<std::optional<ItemList>>();
    co_await LoadPurchasableList(*purchaseDelegate, list);
    if (!*list) {
        // Left empty and hidden; the close button still works.
        co_return;
    }
    co_await build(std::move(**list));
    setListShown(true);
}

void UIShopFuboGemDialog::OnCloned(const engine::CloneMap& map) {
    textTitle = map.Remap(textTitle);
    textInfo = map.Remap(textInfo);
    buttonClose = map.Remap(buttonClose);
    canvasGroupScrollView = map.Remap(canvasGroupScrollView);
    contentRootSale = map.Remap(contentRootSale);
    contentRootNormal = map.Remap(contentRootNormal);
    itemBaseSale = map.Remap(itemBaseSale);
    itemBaseNormal = map.Remap(itemBaseNormal);
    header = map.Remap(header);
}

}  // namespace Zavel::Scenes::Shop

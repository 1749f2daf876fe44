/*
 * Runs the gem shop as one task: wait for the store binding, let the purchase manager settle
 * earlier purchases, ask the age band, then load and show the products. Each step hands out a
 * callback that sets a shared flag, and the task polls that flag with WaitUntil before going on.
 * `isRunning` spans the whole sequence and keeps a second one from starting. The dialogs are
 * hidden between uses and destroyed with this component.
 */
#include "Scenes/Shop/FuboGemShopManager.h"

#include <memory>
#include <optional>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Touch/TouchStopper.h"
#include "Scenes/Shop/FuboGemPurchaseManager.h"
#include "Scenes/Shop/PurchasableList.h"
#include "Scenes/Shop/UIShopAgeVerificationDialog.h"
#include "Scenes/Shop/UIShopFuboGemDialog.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Shop {

using AgeVerificationType = UIShopAgeVerificationDialog::AgeVerificationType;

FuboGemShopManager* FuboGemShopManager::Create() {
    return engine::SceneObject::Create("FuboGemShopManager")->AddComponent<FuboGemShopManager>();
}

void FuboGemShopManager::OnCreate() {
    // The binding may end after this component has gone, so the callback tests a Ref instead of
    // using a bare `this`.
    engine::Ref<FuboGemShopManager> self(this);
    FuboGemPurchaseManager::Instance()->Init([self] {
        if (self) {
            self->isReady = true;
        }
    });
}

void FuboGemShopManager::OnDestroy() {
    // Gone while waiting for the store: the screen must not stay blocked.
    if (auto* stopper = Zavel::Common::Touch::TouchStopper::Existing(); stopper && holdsTouchStop) {
        stopper->TouchStopCancel();
    }
    // The dialogs stand on scene objects of their own and must be destroyed here by hand; one that
    // was never made is skipped.
    for (engine::Component* dialog :
         {static_cast<engine::Component*>(shopAgeVerificationDialog.Get()),
          static_cast<engine::Component*>(shopFuboGemDialog.Get())}) {
        if (dialog) {
            engine::SceneObject::Destroy(&dialog->Owner());
        }
    }
}

bool FuboGemShopManager::IsSupport() const {
    return FuboGemPurchaseManager::Instance()->IsSupport();
}

void FuboGemShopManager::CloseWaitConsumeTransaction(std::function<void()> callback) {
    FuboGemPurchaseManager::Instance()->CloseWaitConsumeTransaction(std::move(callback));
}

UIShopAgeVerificationDialog* FuboGemShopManager::AgeVerificationDialog() const {
    return shopAgeVerificationDialog.Get();
}

UIShopFuboGemDialog* FuboGemShopManager::FuboGemDialog() const {
    return shopFuboGemDialog.Get();
}

void FuboGemShopManager::Open(std::function<void()> closeCallback, bool withoutHeader) {
    if (isRunning) {
        if (closeCallback) {
            closeCallback();
        }
        return;
    }
    // Set before the task starts, so that a second Open is refused however soon the first step
    // runs.
    isRunning = true;
    StartTask(purchaseSequence(std::move(closeCallback), withoutHeader));
}

void FuboGemShopManager::PreloadContents() {
    // Hiding belongs to the making: a dialog that exists already is left alone, so a call while it
    // is on show does not close it.
    if (!shopAgeVerificationDialog) {
        shopAgeVerificationDialog = UIShopAgeVerificationDialog::Create();
        shopAgeVerificationDialog->Owner().SetActive(false);
    }
    if (!shopFuboGemDialog) {
        shopFuboGemDialog = UIShopFuboGemDialog::Create();
        shopFuboGemDialog->Owner().SetActive(false);
    }
}

// Missing store billing, a closed age dialog and an empty product list all come to the same end,
// so `closeCallback` runs once for a finished sequence.
engine::Task FuboGemShopManager::purchaseSequence(std::function<void()> closeCallback,
                                                  bool withoutHeader) {
    auto* stopper = Zavel::Common::Touch::TouchStopper::Instance();
    stopper->TouchStop();
    // Tells OnDestroy that one touch stop is still to be given back; cleared as soon as the wait
    // has returned it.
    holdsTouchStop = true;
    co_await engine::WaitUntil([this] { return isReady; });
    stopper->TouchStopCancel();
    holdsTouchStop = false;
    auto* purchases = FuboGemPurchaseManager::Instance();
    if (!IsSupport()) {
        // Task and callback share ownership of the flag, so a late callback never writes into a
        // frame that is gone.
        auto closed = std::make_shared<bool>(false);
        Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
            "G_shop_store_payments_error_0002", [closed] { *closed = true; });
        auto okClosedWait = [closed] { return *closed; };
        co_await engine::WaitUntil(okClosedWait);
    } else {
        auto recovered = std::make_shared<bool>(false);
        purchases->CloseWaitConsumeTransaction([recovered] { *recovered = true; });
        auto recoveredWait = [recovered] { return *recovered; };
        co_await engine::WaitUntil(recoveredWait);

        if (!shopAgeVerificationDialog) {
            shopAgeVerificationDialog = UIShopAgeVerificationDialog::Create();
        }
        shopAgeVerificationDialog->Owner().SetActive(true);
        // An empty optional means no answer yet, while one holding `none` is an answer; testing
        // the band alone would wait for good on a closed dialog.
        auto band = std::make_shared<std::optional<AgeVerificationType>>();
        shopAgeVerificationDialog->Init([band](AgeVerificationType chosen) { *band = chosen; });
        auto bandChosenWait = [band] { return band->has_value(); };
        co_await engine::WaitUntil(bandChosenWait);
        shopAgeVerificationDialog->Owner().SetActive(false);

        // Closing the dialog keeps the band chosen before and ends the shop.
        if (**band != AgeVerificationType::none) {
            // The manager must have the band before the product dialog can start a purchase.
            purchases->SetAgeVerificationType(**band);
            co_await productStep(withoutHeader);
        }
    }
    // Cleared before the callback, so that the callback may itself open the shop again.
    isRunning = false;
    if (closeCallback) {
        closeCallback();
    }
}

engine::Task FuboGemShopManager::productStep(bool withoutHeader) {
    auto* purchases = FuboGemPurchaseManager::Instance();
    auto list = std::make_shared<std::optional<IFuboGemShopPurchaseDelegate::ItemList>>();
    co_await LoadPurchasableList(*purchases, list);
    // A call given up or nothing left to buy: no dialog and no message.
    if (!*list || (*list)->empty()) {
        co_return;
    }
    // Refers into the list this frame keeps alive until the dialog has closed.
    const auto& items = **list;
    if (!shopFuboGemDialog) {
        shopFuboGemDialog = UIShopFuboGemDialog::Create();
    }
    shopFuboGemDialog->Owner().SetActive(true);
    auto closed = std::make_shared<bool>(false);
    shopFuboGemDialog->Init(
        purchases, items, [closed] { *closed = true; }, withoutHeader);
    auto dialogClosedWait = [closed] { return *closed; };
    co_await engine::WaitUntil(dialogClosedWait);
    shopFuboGemDialog->Owner().SetActive(false);
}

}  // namespace Zavel::Scenes::Shop

/*
 * Runs Android store billing through a plugin that answers with named messages. Create finds or
 * makes the accessor and hands it over once the service is bound, the wait has run out or no
 * plugin was found. Each request stores its callback and then calls the plugin; OnPlatformMessage
 * routes the answer to the method that takes the callback out and calls it. Product requests and
 * consumptions queue and go out singly, one purchase is awaited at a time, and reads of owned
 * purchases share an answer. When ready() is false, that same finishing method is called directly
 * with a failure.
 */
#include "Common/InAppPurchase/InAppPurchaseAccessor.h"

#include <string>
#include <utility>

#include "engine/billing/billing_plugins.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Zavel::Common::InAppPurchase {

namespace {
// These names go out with the plugin calls and are matched again in OnPlatformMessage, so both
// sides must use the same constant.
constexpr std::string_view kOnCreated = "OnBillingServiceCreated";
constexpr std::string_view kOnGetPurchases = "onSuccessGetPurchases";
constexpr std::string_view kOnGetPurchasesFail = "onFailGetPurchases";
constexpr std::string_view kOnConsume = "onSuccessConsumePurchase";
constexpr std::string_view kOnConsumeFail = "onFailConsumePurchase";
constexpr std::string_view kOnSkuDetails = "onSuccessGetSkuDetails";
constexpr std::string_view kOnSkuDetailsFail = "onFailGetSkuDetails";
constexpr std::string_view kOnBuy = "onSuccessGetBuyIntent";
constexpr std::string_view kOnBuyCancel = "onCancelGetBuyIntent";
constexpr std::string_view kOnBuyFail = "onFailGetBuyIntent";

void LogCode(std::string_view what, int code) {
    engine::Log::Error("Android IAP " + std::string(what) + " responseCode=[" +
                       ResponseCodeName(code) + "]");
}
}  // namespace

void InAppPurchaseAccessor::Create(std::function<void(InAppPurchaseAccessor*)> onCreated) {
    auto* accessor = engine::SceneObject::FindFirstActive<InAppPurchaseAccessor>();
    // A bind that was given up also counts as settled: the caller gets the accessor at once
    // instead of waiting for an answer that may never come.
    if (accessor && (accessor->isCreated || accessor->isBindGivenUp)) {
        if (onCreated) {
            onCreated(accessor);
        }
        return;
    }
    if (!accessor) {
        auto* object = engine::SceneObject::Create(std::string(ObjectName));
        object->KeepAcrossScenes();
        accessor = object->AddComponent<InAppPurchaseAccessor>();
        // Queued before the plugin is looked up, because created() below answers the queue on the
        // spot when there is no plugin.
        accessor->waiting.push_back(std::move(onCreated));
        accessor->plugin = engine::BillingPlugins::Find(PluginClassName);
        if (!accessor->plugin) {
            accessor->created();
            return;
        }
        accessor->plugin->BindService(ObjectName, kOnCreated);
        accessor->StartTask(accessor->waitForBind());
        return;
    }
    // Made, and its service still binding.
    accessor->waiting.push_back(std::move(onCreated));
}

bool InAppPurchaseAccessor::IsSupport() const {
    if (!ready()) {
        return false;
    }
    const int code = plugin->GetIsBillingSupportedResponse();
    if (code != 0) {
        engine::Log::Error("Android IAP not support responseCode=[" + ResponseCodeName(code) + "]");
    }
    return code == 0;
}

void InAppPurchaseAccessor::GetProductDataList(
    std::vector<std::string> productIds,
    std::function<void(const std::vector<ProductData>&)> onGet) {
    productRequests.push_back(
        {std::move(productIds), GetProductDataListRetryCount, std::move(onGet)});
    // A size of 1 means no other request is under way. A longer queue is left to productsAnswered,
    // which asks for the next one when the front is done.
    if (productRequests.size() == 1) {
        askProducts();
    }
}

void InAppPurchaseAccessor::askProducts() {
    if (productRequests.empty()) {
        return;
    }
    if (!ready()) {
        productsAnswered(std::nullopt, kLogicError);
        return;
    }
    plugin->GetSkuDetails(productRequests.front().productIds, ObjectName, kOnSkuDetails,
                          kOnSkuDetailsFail);
}

// Finishes the front request or asks it again. A non-empty answer replaces the cache; an empty or
// failed one is retried only while the cache is empty, so with retries at 2 the store is asked
// three times at most. After that onGet receives the cache, which is an empty list if nothing ever
// arrived.
void InAppPurchaseAccessor::productsAnswered(std::optional<std::vector<ProductData>> products,
                                             int code) {
    if (productRequests.empty()) {
        return;
    }
    ProductRequest& request = productRequests.front();
    if (products && !products->empty()) {
        // Only a non-empty list gets here, so a later failure cannot wipe products already known.
        productDataCache = std::move(*products);
    } else if (productDataCache.empty() && request.retries > 0 && ready()) {
        // Asked again at once, with no delay: the store may not have its list yet.
        --request.retries;
        askProducts();
        return;
    } else if (productDataCache.empty()) {
        if (products) {
            engine::Log::Error("Android IAP GetProductDataList error list is empty");
        } else {
            LogCode("GetProductDataList error", code);
        }
    }
    // Moved out first, since pop_front destroys the entry that `request` refers to.
    auto onGet = std::move(request.onGet);
    productRequests.pop_front();
    if (onGet) {
        onGet(productDataCache);
    }
    askProducts();
}

void InAppPurchaseAccessor::Buy(std::string_view productId, std::string_view developerPayload,
                                std::function<void(const ReceiptData&)> onSuccess,
                                std::function<void()> /*onWait*/,
                                std::function<void(int, const std::string&)> onCancel,
                                std::function<void(int, const std::string&)> onFail) {
    if (purchase) {
        // Its caller gave up waiting (the store never answered): a purchase it billed after
        // all stays owned for the next recovery.
        engine::Log::Error("Android IAP Buy: the earlier purchase's answer is no longer awaited");
    }
    // Replacing the entry drops the earlier purchase's callbacks uncalled.
    purchase = Purchase{std::string(productId), std::move(onSuccess), std::move(onCancel),
                        std::move(onFail)};
    if (!ready()) {
        bought(std::nullopt, false, kLogicError);
        return;
    }
    plugin->GetBuyIntent(productId, developerPayload, ObjectName, kOnBuy, kOnBuyCancel, kOnBuyFail);
}

// Ends the awaited purchase with at most one of its callbacks; an answer with none awaited is
// ignored. `code` matters only without a receipt.
void InAppPurchaseAccessor::bought(std::optional<ReceiptData> receipt, bool cancel, int code) {
    if (!purchase) {
        return;
    }
    // Taken out and cleared before the callbacks run, so that a callback may call Buy again
    // without its new purchase being erased or the old one logged as unanswered.
    Purchase answered = std::move(*purchase);
    purchase.reset();
    if (receipt) {
        if (answered.onSuccess) {
            answered.onSuccess(*receipt);
        }
    } else if (cancel) {
        LogCode("Buy cancel", code);
        if (answered.onCancel) {
            answered.onCancel(code, "");
        }
    } else {
        LogCode("Buy error", code);
        if (answered.onFail) {
            answered.onFail(code, "");
        }
    }
}

void InAppPurchaseAccessor::GetWaitConsumeData(
    std::function<void(std::optional<ReceiptData>)> onGet) {
    // Asked again even while a read is under way: a store that never answered the first
    // must not hold up every later read. The first answer goes to everyone waiting.
    reading.push_back(std::move(onGet));
    if (!ready()) {
        purchasesRead(std::nullopt);
        return;
    }
    plugin->GetPurchases(ObjectName, kOnGetPurchases, kOnGetPurchasesFail);
}

void InAppPurchaseAccessor::Consume(std::string_view /*productId*/, std::string_view purchaseToken,
                                    std::function<void(bool)> onDone) {
    // Consumptions go out one by one because consumed() credits an answer to the front entry,
    // without reading a token from the message.
    consumptions.push_back({std::string(purchaseToken), std::move(onDone)});
    if (consumptions.size() == 1) {
        consumeNext();
    }
}

void InAppPurchaseAccessor::OnPlatformMessage(std::string_view method, std::string_view text) {
    if (method == kOnCreated) {
        created();
    } else if (method == kOnGetPurchases) {
        auto receipts = ReadOwnedPurchases(text);
        if (!receipts) {
            engine::Log::Error("Android IAP GetWaitConsumeData error: unreadable store answer");
        }
        purchasesRead(std::move(receipts));
    } else if (method == kOnGetPurchasesFail) {
        LogCode("GetWaitConsumeData error", ReadResponseCode(text));
        purchasesRead(std::nullopt);
    } else if (method == kOnConsume) {
        consumed(true);
    } else if (method == kOnConsumeFail) {
        LogCode("Consume error", ReadResponseCode(text));
        consumed(false);
    } else if (method == kOnSkuDetails) {
        auto products = ReadProductDetails(text);
        // An unreadable list is passed on as a failure, so it gets the same retries as an empty
        // one.
        productsAnswered(products ? std::move(products) : std::nullopt, kLogicError);
    } else if (method == kOnSkuDetailsFail) {
        productsAnswered(std::nullopt, ReadResponseCode(text));
    } else if (method == kOnBuy) {
        // A success that cannot be read is the store's fault: the purchase, if billed, is
        // still owned and found by the next recovery.
        auto receipt = ReadPurchase(text);
        // With "b" awaited, a receipt for "a" stops here and "b" stays open. An unreadable receipt
        // skips the check and ends the purchase as failed.
        if (receipt && purchase &&
            ReadPurchasedProductId(receipt->androidReceiptList.front().receipt) !=
                purchase->productId) {
            // An earlier purchase's late answer, whose caller gave up waiting: it is not this
            // purchase's, and what it billed stays owned for the next recovery.
            engine::Log::Error("Android IAP Buy: an answer for another product is left");
            return;
        }
        bought(receipt, false, kLogicError);
    } else if (method == kOnBuyCancel) {
        bought(std::nullopt, true, ReadResponseCode(text));
    } else if (method == kOnBuyFail) {
        bought(std::nullopt, false, ReadResponseCode(text));
    }
}

void InAppPurchaseAccessor::purchasesRead(std::optional<ReceiptData> receipts) {
    // The list is emptied before the calls, so a callback that reads again waits for a later
    // answer. If two reads were sent, the first answer serves both callers and the second finds
    // nobody.
    for (auto& onGet : std::exchange(reading, {})) {
        if (onGet) {
            onGet(receipts);
        }
    }
}

void InAppPurchaseAccessor::consumeNext() {
    if (consumptions.empty()) {
        return;
    }
    // consumed() calls back into consumeNext, so while ready() stays false the whole queue drains:
    // three entries give three onDone(false) calls.
    if (!ready()) {
        consumed(false);
        return;
    }
    plugin->ConsumePurchase(consumptions.front().purchaseToken, ObjectName, kOnConsume,
                            kOnConsumeFail);
}

void InAppPurchaseAccessor::consumed(bool success) {
    if (consumptions.empty()) {
        return;
    }
    auto onDone = std::move(consumptions.front().onDone);
    consumptions.pop_front();
    if (onDone) {
        onDone(success);
    }
    consumeNext();
}

engine::Task InAppPurchaseAccessor::waitForBind() {
    // Frame time, so that a long frame counts as long as it was and a stopped clock does not.
    double waited = 0;
    while (!isCreated && waited <= BindWaitTime) {
        co_await engine::NextFrame{};
        waited += engine::Time::DeltaTime();
    }
    // The bind may arrive in the very frame that passes the limit; it still counts, and created()
    // has already answered the callers.
    if (isCreated) {
        co_return;
    }
    engine::Log::Error("Android IAP bindService no answer");
    // Set before answering, so a callback that calls Create again is served at once rather than
    // queued.
    isBindGivenUp = true;
    answerWaiting();
}

// May also come after the wait was given up: the accessor then becomes created, and callers
// already answered are not called twice.
void InAppPurchaseAccessor::created() {
    isCreated = true;
    answerWaiting();
}

void InAppPurchaseAccessor::answerWaiting() {
    // Swapping the list out first keeps the loop valid if a callback leads to a change of
    // `waiting`.
    for (auto& onCreated : std::exchange(waiting, {})) {
        if (onCreated) {
            onCreated(this);
        }
    }
}

}  // namespace Zavel::Common::InAppPurchase

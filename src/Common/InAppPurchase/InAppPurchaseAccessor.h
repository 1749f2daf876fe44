#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/InAppPurchase/StoreAnswers.h"
#include "engine/billing/platform_message.h"
#include "engine/billing/purchases_manager.h"
#include "engine/core/component.h"
#include "engine/core/task.h"

namespace Zavel::Common::InAppPurchase {

// The one store bridge of the process: finds the billing plug-in and binds its service. The
// plug-in answers through platform messages to this object. The plug-in holds one request of
// each kind at a time, so product and consumption requests made while one of their kind is
// under way wait their turn; a purchase replaces one whose answer never came.
class InAppPurchaseAccessor : public engine::Component, public engine::PlatformMessageReceiver {
public:
    // The plug-in the game looks for; a build without one has no store billing.
    static constexpr std::string_view PluginClassName = "zavel.billing.PurchasesManager";
    static constexpr std::string_view ObjectName = "InAppPurchaseAccessor";
    // Further asks for product details while the store knows none and none are cached.
    static constexpr int GetProductDataListRetryCount = 10;
    // The longest wait, in seconds of frame time, for the store's service to bind.
    static constexpr double BindWaitTime = 10;

    // Makes the accessor once and calls `onCreated` when its service is bound (at once when it
    // is bound already, or when there is no plug-in to bind). A service that has not bound
    // within BindWaitTime is given up: its callers go on without store billing, and later
    // callers get the accessor at once. A bind that answers after all still counts from then.
    static void Create(std::function<void(InAppPurchaseAccessor*)> onCreated);

    using ReceiptData = InAppPurchase::ReceiptData;
    using ProductData = InAppPurchase::ProductData;

    // Whether a plug-in is there, bound, and says billing is supported (code 0 only).
    bool IsSupport() const;

    // The store's details of the known products among the ids. While nothing is cached an
    // empty list or a failure is asked again, up to GetProductDataListRetryCount times; then
    // (or at once, with something cached) the cache is given: the last non-empty list.
    void GetProductDataList(std::vector<std::string> productIds,
                            std::function<void(const std::vector<ProductData>&)> onGet);
    // Shows the store's purchase screen for the product, the server's payload riding along.
    // One answer: the billed purchase's receipt, or the store's code on a cancel or failure
    // (descriptions are always empty). `onWait` is never called: this store has no waiting.
    void Buy(std::string_view productId, std::string_view developerPayload,
             std::function<void(const ReceiptData&)> onSuccess, std::function<void()> onWait,
             std::function<void(int, const std::string&)> onCancel,
             std::function<void(int, const std::string&)> onFail);
    // Every owned purchase not yet consumed, in the store's order, as the game server takes
    // them; none when the store fails (or there is none). Callers asking while a read is under
    // way get the first answer that comes.
    void GetWaitConsumeData(std::function<void(std::optional<ReceiptData>)> onGet);
    // Consumes the purchase of that token; `onDone` tells whether the store did.
    void Consume(std::string_view productId, std::string_view purchaseToken,
                 std::function<void(bool)> onDone);
    // Purchases waiting for a parent's approval: this store has none.
    int GetWaitStatusCount() const { return 0; }

    void OnPlatformMessage(std::string_view method, std::string_view text) override;

private:
    struct Consumption {
        std::string purchaseToken;
        std::function<void(bool)> onDone;
    };
    struct ProductRequest {
        std::vector<std::string> productIds;
        int retries = GetProductDataListRetryCount;
        std::function<void(const std::vector<ProductData>&)> onGet;
    };
    struct Purchase {
        std::string productId;
        std::function<void(const ReceiptData&)> onSuccess;
        std::function<void(int, const std::string&)> onCancel;
        std::function<void(int, const std::string&)> onFail;
    };

    void created();
    engine::Task waitForBind();
    void answerWaiting();
    bool ready() const { return plugin && isCreated; }
    void purchasesRead(std::optional<ReceiptData> receipts);
    void consumeNext();
    void consumed(bool success);
    void askProducts();
    void productsAnswered(std::optional<std::vector<ProductData>> products, int code);
    void bought(std::optional<ReceiptData> receipt, bool cancel, int code);

    std::shared_ptr<engine::PurchasesManager> plugin;
    bool isCreated = false;
    bool isBindGivenUp = false;
    std::vector<std::function<void(InAppPurchaseAccessor*)>> waiting;
    std::vector<std::function<void(std::optional<ReceiptData>)>> reading;
    // The first of each queue is with the store.
    std::deque<Consumption> consumptions;
    std::deque<ProductRequest> productRequests;
    std::optional<Purchase> purchase;  // with the store
    std::vector<ProductData> productDataCache;
};

}  // namespace Zavel::Common::InAppPurchase

#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/billing/purchases_manager.h"
#include "engine/billing/store_answer.h"
#include "engine/billing/store_message_queue.h"
#include "engine/billing/store_product.h"
#include "engine/billing/test_store_ledger.h"

namespace engine {

// The calls of the billing plug-in that answer with messages.
enum class StoreCall { BindService, GetSkuDetails, GetBuyIntent, ConsumePurchase, GetPurchases };

// The billing plug-in of Linux builds: a local store with a product catalogue, purchases with
// unique tokens and order ids, purchase data signed with its ledger's key, and purchases not
// yet consumed kept across restarts. By default every call answers as a real store would, one
// frame later; tests script single answers to fail, cancel, stay silent, come later or wait
// for the application's resume. Main thread only; answers need a running runtime.
class TestStore final : public PurchasesManager {
public:
    // The ledger in the data folder.
    static std::filesystem::path DefaultLedgerPath();

    explicit TestStore(std::filesystem::path ledgerFile = DefaultLedgerPath());
    ~TestStore() override;

    void SetProducts(std::vector<StoreProduct> products);
    // What GetIsBillingSupportedResponse gives while bound (0 until set).
    void SetBillingSupportedResponse(int code);
    // Queues how the next call of that kind answers; calls beyond the script answer normally.
    // Throws std::invalid_argument for a cancel of anything but a purchase, a failed bind, or
    // an answer in the frame of its call.
    void Script(StoreCall call, StoreAnswer answer);

    int CallCount(StoreCall call) const { return counts[static_cast<std::size_t>(call)]; }
    const std::vector<StorePurchase>& OwnedPurchases() const { return ledger.Purchases(); }
    // Whether `signature` is this store's signature of `purchaseData`.
    bool Verify(std::string_view purchaseData, std::string_view signature) const;
    // The key a game server checks this store's signatures with, in the store console's form.
    std::string PublicKeyBase64() const { return ledger.PublicKeyBase64(); }

    void BindService(std::string_view receiver, std::string_view onCreated) override;
    int GetIsBillingSupportedResponse() override;
    void GetSkuDetails(std::span<const std::string> productIds, std::string_view receiver,
                       std::string_view onSuccess, std::string_view onFail) override;
    void GetBuyIntent(std::string_view productId, std::string_view developerPayload,
                      std::string_view receiver, std::string_view onSuccess,
                      std::string_view onCancel, std::string_view onFail) override;
    void ConsumePurchase(std::string_view purchaseToken, std::string_view receiver,
                         std::string_view onSuccess, std::string_view onFail) override;
    void GetPurchases(std::string_view receiver, std::string_view onSuccess,
                      std::string_view onFail) override;
    void UnBindService() override;

private:
    static constexpr std::size_t kCallKinds = 5;

    StoreAnswer Take(StoreCall call);
    bool Owns(std::string_view purchaseToken) const;
    void Answer(std::string_view receiver, std::string_view method, std::string text,
                const StoreAnswer& when);
    void AnswerCode(std::string_view receiver, std::string_view method, int code,
                    const StoreAnswer& when);
    const StoreProduct* Product(std::string_view productId) const;

    TestStoreLedger ledger;
    std::vector<StoreProduct> products;
    std::array<std::deque<StoreAnswer>, kCallKinds> scripts;
    std::array<int, kCallKinds> counts{};
    std::shared_ptr<StoreMessageQueue> queue = std::make_shared<StoreMessageQueue>();
    int supportedResponse = 0;
    bool bound = false;
};

}  // namespace engine

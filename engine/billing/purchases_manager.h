#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// The store's billing plug-in as the game calls it, found by its class name (BillingPlugins).
// Apart from the support check, every call answers with a message (a method name and one text)
// to the scene object the caller names, under exactly the method names it passes, on the main
// thread in a later frame (PlatformMessageReceiver). Failure and cancel answers carry the
// response code as decimal text; success answers carry the JSON texts below.
class PurchasesManager {
public:
    virtual ~PurchasesManager() = default;

    // Answers `onCreated` once the billing service is bound.
    virtual void BindService(std::string_view receiver, std::string_view onCreated) = 0;
    // A response code at once; 0 means billing is supported.
    virtual int GetIsBillingSupportedResponse() = 0;
    // {"DETAILS_LIST": [product JSON texts]} for the known products among the ids.
    virtual void GetSkuDetails(std::span<const std::string> productIds, std::string_view receiver,
                               std::string_view onSuccess, std::string_view onFail) = 0;
    // Shows the store's purchase screen; exactly one answer, success being
    // {"INAPP_PURCHASE_DATA": text, "INAPP_DATA_SIGNATURE": text}.
    virtual void GetBuyIntent(std::string_view productId, std::string_view developerPayload,
                              std::string_view receiver, std::string_view onSuccess,
                              std::string_view onCancel, std::string_view onFail) = 0;
    // After success the purchase is no longer owned and its product can be bought again.
    virtual void ConsumePurchase(std::string_view purchaseToken, std::string_view receiver,
                                 std::string_view onSuccess, std::string_view onFail) = 0;
    // {"INAPP_PURCHASE_ITEM_LIST", "INAPP_PURCHASE_DATA_LIST", "INAPP_DATA_SIGNATURE_LIST"}:
    // every owned purchase not yet consumed.
    virtual void GetPurchases(std::string_view receiver, std::string_view onSuccess,
                              std::string_view onFail) = 0;
    virtual void UnBindService() = 0;
};

}  // namespace engine

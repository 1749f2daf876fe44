#include "Common/InAppPurchase/InAppPurchaseAccessor.h"

#include <string>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Json/JsonConverter.h"
#include "engine/billing/billing_plugins.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::InAppPurchase {

namespace {
constexpr std::string_view kOnCreated = "OnBillingServiceCreated";
constexpr std::string_view kOnGetPurchases = "onSuccessGetPurchases";
constexpr std::string_view kOnGetPurchasesFail = "onFailGetPurchases";
constexpr std::string_view kOnConsume = "onSuccessConsumePurchase";
constexpr std::string_view kOnConsumeFail = "onFailConsumePurchase";

// The store's answer to a read of the purchases not yet consumed.
struct OwnedPurchases {
    std::vector<std::string> dataList;
    std::vector<std::string> signatureList;

    template <class Self = OwnedPurchases>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("INAPP_PURCHASE_DATA_LIST", &Self::dataList),
                          Json::Field("INAPP_DATA_SIGNATURE_LIST", &Self::signatureList)};
    }
};

std::optional<InAppPurchaseAccessor::ReceiptData> ReadReceipts(std::string_view text) {
    const auto owned = Json::JsonConverter::FromJson<OwnedPurchases>(text);
    if (!owned || owned->dataList.size() != owned->signatureList.size()) {
        engine::Log::Error("Android IAP GetWaitConsumeData error: unreadable store answer");
        return std::nullopt;
    }
    InAppPurchaseAccessor::ReceiptData receipts;
    receipts.osType = "android";
    for (std::size_t i = 0; i < owned->dataList.size(); ++i) {
        receipts.androidReceiptList.push_back({owned->dataList[i], owned->signatureList[i]});
    }
    return receipts;
}
}  // namespace

void InAppPurchaseAccessor::Create(std::function<void(InAppPurchaseAccessor*)> onCreated) {
    auto* accessor = engine::SceneObject::FindFirstActive<InAppPurchaseAccessor>();
    if (accessor && accessor->isCreated) {
        if (onCreated) {
            onCreated(accessor);
        }
        return;
    }
    if (!accessor) {
        auto* object = engine::SceneObject::Create(std::string(ObjectName));
        object->KeepAcrossScenes();
        accessor = object->AddComponent<InAppPurchaseAccessor>();
        accessor->waiting.push_back(std::move(onCreated));
        accessor->plugin = engine::BillingPlugins::Find(PluginClassName);
        if (!accessor->plugin) {
            accessor->created();
            return;
        }
        accessor->plugin->BindService(ObjectName, kOnCreated);
        return;
    }
    // Made, and its service still binding.
    accessor->waiting.push_back(std::move(onCreated));
}

bool InAppPurchaseAccessor::IsBillingSupported() const {
    return plugin && isCreated && plugin->GetIsBillingSupportedResponse() == 0;
}

void InAppPurchaseAccessor::GetWaitConsumeData(
    std::function<void(std::optional<ReceiptData>)> onGet) {
    // Asked again even while a read is under way: a store that never answered the first
    // must not hold up every later read. The first answer goes to everyone waiting.
    reading.push_back(std::move(onGet));
    if (!plugin || !isCreated) {
        purchasesRead(std::nullopt);
        return;
    }
    plugin->GetPurchases(ObjectName, kOnGetPurchases, kOnGetPurchasesFail);
}

void InAppPurchaseAccessor::Consume(std::string_view /*productId*/, std::string_view purchaseToken,
                                    std::function<void(bool)> onDone) {
    consumptions.push_back({std::string(purchaseToken), std::move(onDone)});
    if (consumptions.size() == 1) {
        consumeNext();
    }
}

void InAppPurchaseAccessor::OnPlatformMessage(std::string_view method, std::string_view text) {
    if (method == kOnCreated) {
        created();
    } else if (method == kOnGetPurchases) {
        purchasesRead(ReadReceipts(text));
    } else if (method == kOnGetPurchasesFail) {
        engine::Log::Error("Android IAP GetWaitConsumeData error responseCode=[" +
                           std::string(text) + "]");
        purchasesRead(std::nullopt);
    } else if (method == kOnConsume) {
        consumed(true);
    } else if (method == kOnConsumeFail) {
        engine::Log::Error("Android IAP Consume error responseCode=[" + std::string(text) + "]");
        consumed(false);
    }
}

void InAppPurchaseAccessor::purchasesRead(std::optional<ReceiptData> receipts) {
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
    if (!plugin || !isCreated) {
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

void InAppPurchaseAccessor::created() {
    isCreated = true;
    for (auto& onCreated : std::exchange(waiting, {})) {
        if (onCreated) {
            onCreated(this);
        }
    }
}

}  // namespace Zavel::Common::InAppPurchase

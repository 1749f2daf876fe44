#include "Common/InAppPurchase/InAppPurchaseAccessor.h"

#include <string>
#include <utility>

#include "engine/billing/billing_plugins.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::InAppPurchase {

namespace {
constexpr std::string_view kOnCreated = "OnBillingServiceCreated";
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

void InAppPurchaseAccessor::OnPlatformMessage(std::string_view method, std::string_view) {
    if (method == kOnCreated) {
        created();
    }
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

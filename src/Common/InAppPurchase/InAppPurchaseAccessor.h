#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/billing/platform_message.h"
#include "engine/billing/purchases_manager.h"
#include "engine/core/component.h"

namespace Zavel::Common::InAppPurchase {

// The one store bridge of the process: finds the billing plug-in and binds its service. The
// plug-in answers through platform messages to this object.
class InAppPurchaseAccessor : public engine::Component, public engine::PlatformMessageReceiver {
public:
    // The plug-in the game looks for; a build without one has no store billing.
    static constexpr std::string_view PluginClassName = "zavel.billing.PurchasesManager";
    static constexpr std::string_view ObjectName = "InAppPurchaseAccessor";

    // Makes the accessor once and calls `onCreated` when its service is bound (at once when it
    // is bound already, or when there is no plug-in to bind).
    static void Create(std::function<void(InAppPurchaseAccessor*)> onCreated);

    // Whether a plug-in is there, bound, and says billing is supported.
    bool IsBillingSupported() const;

    void OnPlatformMessage(std::string_view method, std::string_view text) override;

private:
    void created();

    std::shared_ptr<engine::PurchasesManager> plugin;
    bool isCreated = false;
    std::vector<std::function<void(InAppPurchaseAccessor*)>> waiting;
};

}  // namespace Zavel::Common::InAppPurchase

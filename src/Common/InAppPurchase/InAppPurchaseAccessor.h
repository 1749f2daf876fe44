#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Network/Http/Protocol/Data/InAppPurchaseReceiptData.h"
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

    using ReceiptData = Zavel::Common::Network::Http::Protocol::Data::InAppPurchaseReceiptData;

    // Whether a plug-in is there, bound, and says billing is supported.
    bool IsBillingSupported() const;

    // Every owned purchase not yet consumed, in the store's order, as the game server takes
    // them; none when the store fails (or there is none). Callers asking while a read is under
    // way get the first answer that comes.
    void GetWaitConsumeData(std::function<void(std::optional<ReceiptData>)> onGet);
    // Consumes the purchase of that token; `onDone` tells whether the store did. The store
    // takes one consumption at a time, so later ones wait their turn.
    void Consume(std::string_view productId, std::string_view purchaseToken,
                 std::function<void(bool)> onDone);

    void OnPlatformMessage(std::string_view method, std::string_view text) override;

private:
    struct Consumption {
        std::string purchaseToken;
        std::function<void(bool)> onDone;
    };

    void created();
    void purchasesRead(std::optional<ReceiptData> receipts);
    void consumeNext();
    void consumed(bool success);

    std::shared_ptr<engine::PurchasesManager> plugin;
    bool isCreated = false;
    std::vector<std::function<void(InAppPurchaseAccessor*)>> waiting;
    std::vector<std::function<void(std::optional<ReceiptData>)>> reading;
    std::deque<Consumption> consumptions;  // the first is with the store
};

}  // namespace Zavel::Common::InAppPurchase

/*
 * Lets the product dialog and the list loader work with purchases without knowing the concrete
 * manager: the loader has a server answer filtered here, and the dialog buys from the result.
 */
#pragma once

#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/GemShopItemData.h"

namespace Zavel::Common::Network::Http::Protocol {
// Used by reference only, so a declaration is enough; code that reads the response includes its
// header.
struct GemShopListResponse;
}

namespace Zavel::Scenes::Shop {

// What the gem product dialog asks of the purchase manager.
class IFuboGemShopPurchaseDelegate {
public:
    using ItemList = std::vector<Zavel::Common::Network::Http::Protocol::Data::GemShopItemData>;

    virtual ~IFuboGemShopPurchaseDelegate() = default;
    virtual bool IsSupport() const = 0;
    virtual bool IsParentalControlWait() const = 0;
    virtual ItemList GetShopItemList(
        const Zavel::Common::Network::Http::Protocol::GemShopListResponse& response) const = 0;
    virtual void BuyShopItem(
        const Zavel::Common::Network::Http::Protocol::Data::GemShopItemData& data,
        std::function<void()> callback) = 0;
    virtual void CloseWaitConsumeTransaction(std::function<void()> callback) = 0;
};

}  // namespace Zavel::Scenes::Shop

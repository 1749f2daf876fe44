/*
 * Sends the product list request, suspends until it is answered or given up, and lets the delegate
 * filter the answer.
 */
#include "Scenes/Shop/PurchasableList.h"

#include <utility>

#include "Common/Network/Http/Protocol/GemShopListRequest.h"
#include "Common/Network/Http/Protocol/GemShopListResponse.h"
#include "Scenes/Shop/ShopRequest.h"

namespace Zavel::Scenes::Shop {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

// The delegate is held by reference across the wait and must outlive it.
engine::Task LoadPurchasableList(
    IFuboGemShopPurchaseDelegate& purchaseDelegate,
    std::shared_ptr<std::optional<IFuboGemShopPurchaseDelegate::ItemList>> list) {
    auto answer = SendShopRequest<Protocol::GemShopListRequest, Protocol::GemShopListResponse>(
        Protocol::GemShopListRequest{});
    auto answered = [answer] { return answer->Done(); };
    co_await engine::WaitUntil(answered);
    // Done() is also true after a failure, so the value needs its own test.
    if (answer->value) {
        *list = purchaseDelegate.GetShopItemList(*answer->value);
    }
}

}  // namespace Zavel::Scenes::Shop

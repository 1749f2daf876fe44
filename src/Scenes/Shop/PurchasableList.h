#pragma once

#include <memory>
#include <optional>

#include "Scenes/Shop/IFuboGemShopPurchaseDelegate.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Shop {

// Asks the server for the gem products and keeps in `list` those the delegate says can be
// bought now; `list` stays empty when the call gave up.
engine::Task LoadPurchasableList(
    IFuboGemShopPurchaseDelegate& purchaseDelegate,
    std::shared_ptr<std::optional<IFuboGemShopPurchaseDelegate::ItemList>> list);

}  // namespace Zavel::Scenes::Shop

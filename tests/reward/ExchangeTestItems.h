/*
 * Builds one item record in a single expression, so that a test can write its records inline;
 * fields other than type, id, quantity and name keep the record's own defaults.
 */
#pragma once

#include <string>
#include <utility>

#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Scenes::Exchange {

// An item record of the exchange tests' own currencies.
inline Zavel::Common::Network::Http::Protocol::Data::ItemData Item(
    Zavel::Common::Network::Http::Protocol::Data::ItemType type, std::string itemId, int qty,
    std::string name = "") {
    Zavel::Common::Network::Http::Protocol::Data::ItemData item;
    item.itemType = type;
    item.itemId = std::move(itemId);
    item.qty = qty;
    item.name = std::move(name);
    return item;
}

}  // namespace Zavel::Scenes::Exchange

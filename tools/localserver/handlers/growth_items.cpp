/*
 * Validates the items a growth request wants to use, then takes them from the store as a separate
 * step. Reading changes nothing in the store, so a caller can still refuse the request before
 * ConsumeGrowthItems.
 */
#include "tools/localserver/handlers/growth_items.h"

#include "tools/localserver/handlers/saturating.h"

namespace localserver {

std::optional<UsedGrowthItems> ReadUsedGrowthItems(const Json::JsonObject* itemQty,
                                                   const CardStore& store,
                                                   const GrowthItemGain& gainOf,
                                                   std::string& refusal) {
    // Set first so that the early returns carry it; only a shortage replaces it, and success
    // clears it.
    refusal = "growthItemRefused";
    if (itemQty == nullptr) {
        return std::nullopt;
    }
    UsedGrowthItems used;
    for (const auto& [itemId, value] : itemQty->members) {
        const std::int64_t* qty = value.As<std::int64_t>();
        const std::optional<std::int64_t> gain = gainOf(itemId);
        if (qty == nullptr || *qty < 0 || !gain || used.counts.contains(itemId)) {
            return std::nullopt;
        }
        if (*qty == 0) {
            continue;
        }
        const auto held = store.growthItems.find(itemId);
        if (held == store.growthItems.end() || held->second < *qty) {
            refusal = "growthItemShort";
            return std::nullopt;
        }
        used.counts[itemId] = *qty;
        used.gainExp = SaturatingAdd(used.gainExp, SaturatingMultiply(*gain, *qty));
    }
    // A request whose counts are all 0 ends here as refused.
    if (used.counts.empty()) {
        return std::nullopt;
    }
    refusal.clear();
    return used;
}

void ConsumeGrowthItems(CardStore& store, const UsedGrowthItems& used) {
    for (const auto& [itemId, qty] : used.counts) {
        // Relies on the counts having been checked against this same store: the subtraction has no
        // check of its own. An item used up stays listed with 0.
        store.growthItems[itemId] -= qty;
    }
}

}  // namespace localserver

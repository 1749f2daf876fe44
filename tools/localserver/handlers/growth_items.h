#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The growth items a request names ("itemQty": item id to count), checked against the store.
// The client sends every item it offered, the unchosen ones with 0: those are checked as usable
// but take nothing.
struct UsedGrowthItems {
    std::map<std::string, std::int64_t> counts;  // the positive counts only
    std::int64_t gainExp = 0;                    // saturating: a huge count cannot wrap
};

// The experience one piece of the item gives this growth; none when the item cannot serve it.
using GrowthItemGain = std::function<std::optional<std::int64_t>(const std::string& itemId)>;

// The items, or the name of the refusal: "growthItemRefused" for an unusable item, a count
// below 0 or not a number, or nothing used at all; "growthItemShort" for more than held.
std::optional<UsedGrowthItems> ReadUsedGrowthItems(const Json::JsonObject* itemQty,
                                                   const CardStore& store,
                                                   const GrowthItemGain& gainOf,
                                                   std::string& refusal);

// Takes the counts from the store's held items.
void ConsumeGrowthItems(CardStore& store, const UsedGrowthItems& used);

}  // namespace localserver

/*
 * Describes a change of a deck's prop items as a deck number and a map from integer to text, with
 * the same path and field layout as the sibling requests.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// Never sent: the writer refuses its number keys, so ToJson throws.
struct DeckEditDeckChangePropItemRequestData : IRequestData {
    DeckEditDeckChangePropItemRequestData() = default;
    DeckEditDeckChangePropItemRequestData(std::int32_t deckNo,
                                          Json::OrderedMap<std::int32_t, std::string> propItems)
        : deckNo(deckNo), propItems(std::move(propItems)) {}

    std::string GetUrl() const override { return "deckEdit/deck/changePropItem"; }

    std::int32_t deckNo = 0;
    // JSON object names are strings, so these integer keys have no direct form there; the item
    // maps of the experience requests are keyed by text instead.
    Json::OrderedMap<std::int32_t, std::string> propItems;

    template <class Self = DeckEditDeckChangePropItemRequestData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("deckNo", &Self::deckNo),
                          Json::Field("propItems", &Self::propItems)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

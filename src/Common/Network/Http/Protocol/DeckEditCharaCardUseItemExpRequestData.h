/*
 * Builds the request that spends items on a character card for experience, from the card's id and
 * a map of item id to quantity. GetUrl supplies the path, which Fields leaves out of the JSON
 * members.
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

struct DeckEditCharaCardUseItemExpRequestData : IRequestData {
    DeckEditCharaCardUseItemExpRequestData() = default;
    // Inside each initialiser's parentheses the name means the parameter, not the member, so the
    // caller's values are moved in.
    DeckEditCharaCardUseItemExpRequestData(std::string charaCardId,
                                           Json::OrderedMap<std::string, std::int32_t> itemQty)
        : charaCardId(std::move(charaCardId)), itemQty(std::move(itemQty)) {}

    std::string GetUrl() const override { return "deckEdit/charaCard/useItemExp"; }

    std::string charaCardId;
    Json::OrderedMap<std::string, std::int32_t> itemQty;

    template <class Self = DeckEditCharaCardUseItemExpRequestData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("itemQty", &Self::itemQty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

/*
 * Builds the request that puts another character card into a deck, naming the deck by number and
 * the card by id. GetUrl gives the path and Fields the JSON members.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditDeckChangeCharaCardRequestData : IRequestData {
    // Leaves deck number 0 and an empty card id, so both need setting before use.
    DeckEditDeckChangeCharaCardRequestData() = default;
    DeckEditDeckChangeCharaCardRequestData(std::int32_t deckNo, std::string charaCardId)
        : deckNo(deckNo), charaCardId(std::move(charaCardId)) {}

    std::string GetUrl() const override { return "deckEdit/deck/changeCharaCard"; }

    std::int32_t deckNo = 0;
    std::string charaCardId;

    template <class Self = DeckEditDeckChangeCharaCardRequestData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("deckNo", &Self::deckNo),
                          Json::Field("charaCardId", &Self::charaCardId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

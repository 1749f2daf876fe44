/*
 * Builds the request that renames a deck, from the deck's number and the new name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditDeckChangeNameRequestData : IRequestData {
    DeckEditDeckChangeNameRequestData() = default;
    DeckEditDeckChangeNameRequestData(std::int32_t deckNo, std::string name)
        : deckNo(deckNo), name(std::move(name)) {}

    std::string GetUrl() const override { return "deckEdit/deck/changeName"; }

    std::int32_t deckNo = 0;
    // The JSON key here is "name", whereas UserDeckData, which comes back in the response, uses
    // "deckName" for its name.
    std::string name;

    template <class Self = DeckEditDeckChangeNameRequestData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("deckNo", &Self::deckNo), Json::Field("name", &Self::name)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

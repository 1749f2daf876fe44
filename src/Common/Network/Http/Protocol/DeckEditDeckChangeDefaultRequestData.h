/*
 * Builds the request that makes a deck the default one; the deck number is its only JSON member.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditDeckChangeDefaultRequestData : IRequestData {
    DeckEditDeckChangeDefaultRequestData() = default;
    // The constructor is not explicit, so a plain integer converts to this request wherever one is
    // expected.
    DeckEditDeckChangeDefaultRequestData(std::int32_t deckNo) : deckNo(deckNo) {}

    std::string GetUrl() const override { return "deckEdit/deck/changeDefault"; }

    std::int32_t deckNo = 0;

    template <class Self = DeckEditDeckChangeDefaultRequestData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("deckNo", &Self::deckNo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

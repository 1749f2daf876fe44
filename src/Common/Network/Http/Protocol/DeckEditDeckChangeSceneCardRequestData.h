/*
 * Builds the request that sets a deck's two scene cards, naming the deck by number and the cards
 * by id. One request carries both cards.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditDeckChangeSceneCardRequestData : IRequestData {
    DeckEditDeckChangeSceneCardRequestData() = default;
    // The two ids have the same type, so swapped arguments still compile; the first goes to
    // sceneCardId1 and the second to sceneCardId2.
    DeckEditDeckChangeSceneCardRequestData(std::int32_t deckNo, std::string sceneCardId1,
                                           std::string sceneCardId2)
        : deckNo(deckNo),
          sceneCardId1(std::move(sceneCardId1)),
          sceneCardId2(std::move(sceneCardId2)) {}

    std::string GetUrl() const override { return "deckEdit/deck/changeSceneCard"; }

    std::int32_t deckNo = 0;
    std::string sceneCardId1;
    std::string sceneCardId2;

    template <class Self = DeckEditDeckChangeSceneCardRequestData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("deckNo", &Self::deckNo),
                          Json::Field("sceneCardId1", &Self::sceneCardId1),
                          Json::Field("sceneCardId2", &Self::sceneCardId2)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

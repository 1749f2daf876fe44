/*
 * Builds the request that spends items on a scene card for skill experience, from the card's id
 * and a map of item id to quantity. It matches the character card request except for the card key
 * and the path.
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

struct DeckEditSceneCardUseItemSkillExpRequestData : IRequestData {
    DeckEditSceneCardUseItemSkillExpRequestData() = default;
    // Both arguments are taken by value and moved in, so a caller can avoid copying the map by
    // passing a temporary.
    DeckEditSceneCardUseItemSkillExpRequestData(std::string sceneCardId,
                                                Json::OrderedMap<std::string, std::int32_t> itemQty)
        : sceneCardId(std::move(sceneCardId)), itemQty(std::move(itemQty)) {}

    std::string GetUrl() const override { return "deckEdit/sceneCard/useItemSkillExp"; }

    std::string sceneCardId;
    Json::OrderedMap<std::string, std::int32_t> itemQty;

    template <class Self = DeckEditSceneCardUseItemSkillExpRequestData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("sceneCardId", &Self::sceneCardId),
                          Json::Field("itemQty", &Self::itemQty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

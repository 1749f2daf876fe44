/*
 * Carries the deck after its scene cards were changed, as a whole UserDeckData record.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/UserDeckData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditDeckChangeSceneCardResponseData {
    // Can be unset, so test it before reading the cards.
    std::optional<Data::UserDeckData> updated;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("updated", &DeckEditDeckChangeSceneCardResponseData::updated)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

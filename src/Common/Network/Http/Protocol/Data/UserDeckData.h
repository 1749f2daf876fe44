/*
 * Holds one deck: its number, its name, one character card and two scene cards, each bound to a
 * JSON key. The responses to a name change and a scene card change carry it as the updated deck.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct UserDeckData {
    std::int32_t deckNo = 0;
    std::string deckName;
    // The cards are ids, not card records.
    std::string charaCardId;
    std::string sceneCardId1;
    std::string sceneCardId2;

    template <class Self = UserDeckData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("deckNo", &Self::deckNo),
                          Json::Field("deckName", &Self::deckName),
                          Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("sceneCardId1", &Self::sceneCardId1),
                          Json::Field("sceneCardId2", &Self::sceneCardId2)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

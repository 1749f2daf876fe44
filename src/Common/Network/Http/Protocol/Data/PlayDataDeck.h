/*
 * Records a deck: one character card with its frame, two scene cards with their rarities and up to
 * three props. The slots are separate numbered members and not a list, so code that handles every
 * slot must name each one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/PropData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PlayDataDeck {
    std::string charaCardId;
    CharaCardFrameGrade frameType{};
    // The number at the end ties an id to its rarity, so move both when swapping slots.
    std::string sceneCardId1;
    std::int32_t sceneCardRarity1 = 0;
    std::string sceneCardId2;
    std::int32_t sceneCardRarity2 = 0;
    // Each prop slot can be null on its own: prop2 may be set while prop1 is not, so test all
    // three.
    std::optional<PropData> prop1;
    std::optional<PropData> prop2;
    std::optional<PropData> prop3;

    template <class Self = PlayDataDeck>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("frameType", &Self::frameType),
                          Json::Field("sceneCardId1", &Self::sceneCardId1),
                          Json::Field("sceneCardRarity1", &Self::sceneCardRarity1),
                          Json::Field("sceneCardId2", &Self::sceneCardId2),
                          Json::Field("sceneCardRarity2", &Self::sceneCardRarity2),
                          Json::Field("prop1", &Self::prop1),
                          Json::Field("prop2", &Self::prop2),
                          Json::Field("prop3", &Self::prop3)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

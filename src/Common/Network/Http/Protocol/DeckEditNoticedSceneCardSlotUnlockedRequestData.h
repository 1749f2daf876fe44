/*
 * Builds the request that reports a scene card slot's unlocking as noticed, with the slot number
 * as its only JSON member.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditNoticedSceneCardSlotUnlockedRequestData : IRequestData {
    DeckEditNoticedSceneCardSlotUnlockedRequestData() = default;
    DeckEditNoticedSceneCardSlotUnlockedRequestData(std::int32_t sceneCardSlotNo)
        : sceneCardSlotNo(sceneCardSlotNo) {}

    // The path has a "deck" segment that the type's name lacks, so it cannot be worked out from
    // the name.
    std::string GetUrl() const override { return "deckEdit/deck/noticedSceneCardSlotUnlocked"; }

    std::int32_t sceneCardSlotNo = 0;

    template <class Self = DeckEditNoticedSceneCardSlotUnlockedRequestData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("sceneCardSlotNo", &Self::sceneCardSlotNo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

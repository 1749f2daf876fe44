/*
 * Reports what happened to a scene card slot: its number, its state before and after, and whether
 * it changed.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/SceneCardSlotUnlockState.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditNoticedSceneCardSlotUnlockedResponseData {
    std::int32_t slotNo = 0;
    // This is a field of its own, not worked out from the two states, so setting the states does
    // not update it.
    bool isChanged = false;
    Data::SceneCardSlotUnlockState beforeState{};
    Data::SceneCardSlotUnlockState afterState{};

    template <class Self = DeckEditNoticedSceneCardSlotUnlockedResponseData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("slotNo", &Self::slotNo),
                          Json::Field("isChanged", &Self::isChanged),
                          Json::Field("beforeState", &Self::beforeState),
                          Json::Field("afterState", &Self::afterState)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

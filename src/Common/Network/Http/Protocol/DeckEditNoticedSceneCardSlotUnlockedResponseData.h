#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/SceneCardSlotUnlockState.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditNoticedSceneCardSlotUnlockedResponseData {
    std::int32_t slotNo = 0;
    bool isChanged = false;
    Data::SceneCardSlotUnlockState beforeState{};
    Data::SceneCardSlotUnlockState afterState{};

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("slotNo", &DeckEditNoticedSceneCardSlotUnlockedResponseData::slotNo),
            Json::Field("isChanged", &DeckEditNoticedSceneCardSlotUnlockedResponseData::isChanged),
            Json::Field("beforeState",
                        &DeckEditNoticedSceneCardSlotUnlockedResponseData::beforeState),
            Json::Field("afterState",
                        &DeckEditNoticedSceneCardSlotUnlockedResponseData::afterState)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

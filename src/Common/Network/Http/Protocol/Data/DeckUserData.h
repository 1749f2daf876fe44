#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PropUserData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardSlotData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct DeckUserData {
    std::int32_t defaultDeckNo = 0;
    std::optional<SceneCardSlotData> sceneCardSlotData1;
    std::optional<SceneCardSlotData> sceneCardSlotData2;
    std::optional<PropUserData> propUserData;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("defaultDeckNo", &DeckUserData::defaultDeckNo),
                          Json::Field("sceneCardSlotData1", &DeckUserData::sceneCardSlotData1),
                          Json::Field("sceneCardSlotData2", &DeckUserData::sceneCardSlotData2),
                          Json::Field("propUserData", &DeckUserData::propUserData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

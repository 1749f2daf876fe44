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

    template <class Self = DeckUserData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("defaultDeckNo", &Self::defaultDeckNo),
                          Json::Field("sceneCardSlotData1", &Self::sceneCardSlotData1),
                          Json::Field("sceneCardSlotData2", &Self::sceneCardSlotData2),
                          Json::Field("propUserData", &Self::propUserData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

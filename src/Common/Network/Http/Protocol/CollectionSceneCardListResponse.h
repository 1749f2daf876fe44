#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/SceneCollectionData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CollectionSceneCardListResponse {
    std::optional<std::vector<Data::SceneCollectionData>> sceneCollectionList;

    template <class Self = CollectionSceneCardListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("sceneCollectionList", &Self::sceneCollectionList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/SceneCardDetailUserData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct SceneCardFavoriteResponse {
    std::optional<Data::SceneCardDetailUserData> afterData;
    bool isSuccess = false;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("afterData", &SceneCardFavoriteResponse::afterData),
                          Json::Field("isSuccess", &SceneCardFavoriteResponse::isSuccess)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

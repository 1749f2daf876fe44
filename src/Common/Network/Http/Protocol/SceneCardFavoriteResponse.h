#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/SceneCardDetailUserData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct SceneCardFavoriteResponse {
    std::optional<Data::SceneCardDetailUserData> afterData;
    bool isSuccess = false;

    template <class Self = SceneCardFavoriteResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("afterData", &Self::afterData),
                          Json::Field("isSuccess", &Self::isSuccess)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

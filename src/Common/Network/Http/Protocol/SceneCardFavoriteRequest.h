#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct SceneCardFavoriteRequest : IRequestData {
    SceneCardFavoriteRequest() = default;
    SceneCardFavoriteRequest(std::string sceneCardId, bool isFavorite)
        : sceneCardId(std::move(sceneCardId)), isFavorite(isFavorite) {}

    std::string GetUrl() const override { return "sceneCard/changeFavorite"; }

    std::string sceneCardId;
    bool isFavorite = false;

    template <class Self = SceneCardFavoriteRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("sceneCardId", &Self::sceneCardId),
                          Json::Field("isFavorite", &Self::isFavorite)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

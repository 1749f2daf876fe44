#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PropChangeFavoriteResponse {
    std::optional<Json::OrderedMap<std::string, bool>> propFavorite;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("propFavorite", &PropChangeFavoriteResponse::propFavorite)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

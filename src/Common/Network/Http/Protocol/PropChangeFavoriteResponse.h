#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PropChangeFavoriteResponse {
    std::optional<Json::OrderedMap<std::string, bool>> propFavorite;

    template <class Self = PropChangeFavoriteResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("propFavorite", &Self::propFavorite)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ExchangeMedalData {
    std::optional<ItemData> friend_;
    std::optional<ItemData> ranking;
    std::optional<ItemData> multi;

    template <class Self = ExchangeMedalData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("friend", &Self::friend_),
                          Json::Field("ranking", &Self::ranking),
                          Json::Field("multi", &Self::multi)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

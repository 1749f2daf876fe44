#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct RankingJoinRequest : IRequestData {
    RankingJoinRequest() = default;
    RankingJoinRequest(bool isJoin) : isJoin(isJoin) {}

    std::string GetUrl() const override { return "ranking/rankingJoin"; }

    bool isJoin = false;

    template <class Self = RankingJoinRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("isJoin", &Self::isJoin)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

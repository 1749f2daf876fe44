#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingRankUpdateData {
    enum class RankingType { Normal = 0, Event = 1 };
    friend constexpr auto EnumNames(RankingType) {
        return std::array{Json::EnumName{RankingType::Normal, "Normal"},
                          Json::EnumName{RankingType::Event, "Event"}};
    }

    RankingType rankingType{};
    std::string nameMsgId;
    std::string bgImageId;
    std::int64_t beforeRank = 0;
    std::int64_t afterRank = 0;

    template <class Self = RankingRankUpdateData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingType", &Self::rankingType),
                          Json::Field("nameMsgId", &Self::nameMsgId),
                          Json::Field("bgImageId", &Self::bgImageId),
                          Json::Field("beforeRank", &Self::beforeRank),
                          Json::Field("afterRank", &Self::afterRank)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PuzzlePartyMemberData {
    struct CharaCardGrowthData {
        std::int32_t level = 0;
        std::int32_t score = 0;
        std::int32_t fromExp = 0;
        std::int32_t toExp = 0;
        std::int32_t fromExpPercentage = 0;
        std::int32_t toExpPercentage = 0;

        template <class Self = CharaCardGrowthData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("level", &Self::level),
                              Json::Field("score", &Self::score),
                              Json::Field("fromExp", &Self::fromExp),
                              Json::Field("toExp", &Self::toExp),
                              Json::Field("fromExpPercentage", &Self::fromExpPercentage),
                              Json::Field("toExpPercentage", &Self::toExpPercentage)};
        }
    };

    std::string charaCardId;
    CharaCardFrameGrade frameType{};
    std::int32_t unlockedScoreLevel = 0;
    std::optional<std::vector<CharaCardGrowthData>> growthDataList;
    bool isMaxLevel = false;
    bool isSupport = false;

    template <class Self = PuzzlePartyMemberData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("frameType", &Self::frameType),
                          Json::Field("unlockedScoreLevel", &Self::unlockedScoreLevel),
                          Json::Field("growthDataList", &Self::growthDataList),
                          Json::Field("isMaxLevel", &Self::isMaxLevel),
                          Json::Field("isSupport", &Self::isSupport)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

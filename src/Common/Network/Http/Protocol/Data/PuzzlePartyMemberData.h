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

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("level", &CharaCardGrowthData::level),
                Json::Field("score", &CharaCardGrowthData::score),
                Json::Field("fromExp", &CharaCardGrowthData::fromExp),
                Json::Field("toExp", &CharaCardGrowthData::toExp),
                Json::Field("fromExpPercentage", &CharaCardGrowthData::fromExpPercentage),
                Json::Field("toExpPercentage", &CharaCardGrowthData::toExpPercentage)};
        }
    };

    std::string charaCardId;
    CharaCardFrameGrade frameType{};
    std::int32_t unlockedScoreLevel = 0;
    std::optional<std::vector<CharaCardGrowthData>> growthDataList;
    bool isMaxLevel = false;
    bool isSupport = false;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("charaCardId", &PuzzlePartyMemberData::charaCardId),
            Json::Field("frameType", &PuzzlePartyMemberData::frameType),
            Json::Field("unlockedScoreLevel", &PuzzlePartyMemberData::unlockedScoreLevel),
            Json::Field("growthDataList", &PuzzlePartyMemberData::growthDataList),
            Json::Field("isMaxLevel", &PuzzlePartyMemberData::isMaxLevel),
            Json::Field("isSupport", &PuzzlePartyMemberData::isSupport)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

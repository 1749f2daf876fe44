#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/GrowthDefineData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardRankData {
    std::int32_t rank = 0;
    std::optional<GrowthDefineData> growthData;
    std::int32_t limitCardLevel = 0;
    CharaCardFrameGrade frameGrade{};
    std::int32_t baseScoreBonusValue = 0;
    std::string displayRewardText;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("rank", &CharaCardRankData::rank),
            Json::Field("growthData", &CharaCardRankData::growthData),
            Json::Field("limitCardLevel", &CharaCardRankData::limitCardLevel),
            Json::Field("frameGrade", &CharaCardRankData::frameGrade),
            Json::Field("baseScoreBonusValue", &CharaCardRankData::baseScoreBonusValue),
            Json::Field("displayRewardText", &CharaCardRankData::displayRewardText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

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

    template <class Self = CharaCardRankData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rank", &Self::rank),
                          Json::Field("growthData", &Self::growthData),
                          Json::Field("limitCardLevel", &Self::limitCardLevel),
                          Json::Field("frameGrade", &Self::frameGrade),
                          Json::Field("baseScoreBonusValue", &Self::baseScoreBonusValue),
                          Json::Field("displayRewardText", &Self::displayRewardText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

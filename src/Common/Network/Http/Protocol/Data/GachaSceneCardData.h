#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GotItemData.h"
#include "Common/Network/Http/Protocol/Data/GrowthData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardDetailData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct GachaSceneCardData {
    std::string cardId;
    std::string name;
    std::string skillEffect;
    std::int32_t skillRank = 0;
    std::int32_t rarity = 0;
    bool isNew = false;
    bool isExpUp = false;
    bool isRankUp = false;
    bool isRankMax = false;
    std::optional<std::vector<GrowthData>> growthDataList;
    std::optional<GotItemData> gotWildcard;
    bool isChangedWildcard = false;
    std::optional<SceneCardDetailData> detailData;

    template <class Self = GachaSceneCardData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("cardId", &Self::cardId),
                          Json::Field("name", &Self::name),
                          Json::Field("skillEffect", &Self::skillEffect),
                          Json::Field("skillRank", &Self::skillRank),
                          Json::Field("rarity", &Self::rarity),
                          Json::Field("isNew", &Self::isNew),
                          Json::Field("isExpUp", &Self::isExpUp),
                          Json::Field("isRankUp", &Self::isRankUp),
                          Json::Field("isRankMax", &Self::isRankMax),
                          Json::Field("growthDataList", &Self::growthDataList),
                          Json::Field("gotWildcard", &Self::gotWildcard),
                          Json::Field("isChangedWildcard", &Self::isChangedWildcard),
                          Json::Field("detailData", &Self::detailData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

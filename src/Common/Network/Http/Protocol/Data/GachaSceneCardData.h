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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("cardId", &GachaSceneCardData::cardId),
                          Json::Field("name", &GachaSceneCardData::name),
                          Json::Field("skillEffect", &GachaSceneCardData::skillEffect),
                          Json::Field("skillRank", &GachaSceneCardData::skillRank),
                          Json::Field("rarity", &GachaSceneCardData::rarity),
                          Json::Field("isNew", &GachaSceneCardData::isNew),
                          Json::Field("isExpUp", &GachaSceneCardData::isExpUp),
                          Json::Field("isRankUp", &GachaSceneCardData::isRankUp),
                          Json::Field("isRankMax", &GachaSceneCardData::isRankMax),
                          Json::Field("growthDataList", &GachaSceneCardData::growthDataList),
                          Json::Field("gotWildcard", &GachaSceneCardData::gotWildcard),
                          Json::Field("isChangedWildcard", &GachaSceneCardData::isChangedWildcard),
                          Json::Field("detailData", &GachaSceneCardData::detailData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

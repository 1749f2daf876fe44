#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CardStagemapBonusData.h"
#include "Common/Network/Http/Protocol/Data/ExpData.h"
#include "Common/Network/Http/Protocol/Data/LevelData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardRankData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SceneCardDetailUserData {
    std::string sceneCardId;
    std::optional<LevelData> rank;
    std::optional<ExpData> rankExp;
    std::string skillDescMsgId;
    std::string displaySkillParamText;
    std::optional<Utility::DateTime> registdt;
    std::int32_t usePoint = 0;
    std::int32_t limitUsePoint = 0;
    bool isFavorite = false;
    std::optional<std::vector<SceneCardRankData>> rankInfoCurrentToMax;
    std::optional<std::vector<CardStagemapBonusData>> stagemapBonuses;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("sceneCardId", &SceneCardDetailUserData::sceneCardId),
            Json::Field("rank", &SceneCardDetailUserData::rank),
            Json::Field("rankExp", &SceneCardDetailUserData::rankExp),
            Json::Field("skillDescMsgId", &SceneCardDetailUserData::skillDescMsgId),
            Json::Field("displaySkillParamText", &SceneCardDetailUserData::displaySkillParamText),
            Json::Field("registdt", &SceneCardDetailUserData::registdt),
            Json::Field("usePoint", &SceneCardDetailUserData::usePoint),
            Json::Field("limitUsePoint", &SceneCardDetailUserData::limitUsePoint),
            Json::Field("isFavorite", &SceneCardDetailUserData::isFavorite),
            Json::Field("rankInfoCurrentToMax", &SceneCardDetailUserData::rankInfoCurrentToMax),
            Json::Field("stagemapBonuses", &SceneCardDetailUserData::stagemapBonuses)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

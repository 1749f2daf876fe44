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

    template <class Self = SceneCardDetailUserData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("sceneCardId", &Self::sceneCardId),
                          Json::Field("rank", &Self::rank),
                          Json::Field("rankExp", &Self::rankExp),
                          Json::Field("skillDescMsgId", &Self::skillDescMsgId),
                          Json::Field("displaySkillParamText", &Self::displaySkillParamText),
                          Json::Field("registdt", &Self::registdt),
                          Json::Field("usePoint", &Self::usePoint),
                          Json::Field("limitUsePoint", &Self::limitUsePoint),
                          Json::Field("isFavorite", &Self::isFavorite),
                          Json::Field("rankInfoCurrentToMax", &Self::rankInfoCurrentToMax),
                          Json::Field("stagemapBonuses", &Self::stagemapBonuses)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data

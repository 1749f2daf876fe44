#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardUsePointUpData.h"
#include "Common/Network/Http/Protocol/Data/ChestItemData.h"
#include "Common/Network/Http/Protocol/Data/FriendData.h"
#include "Common/Network/Http/Protocol/Data/PlayerLevelupRewardData.h"
#include "Common/Network/Http/Protocol/Data/PuzzlePartyMemberData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardUsePointUpData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StagecharaPuzzleFinishGameResponse {
    std::string charaId;
    std::string charaCardId;
    std::int64_t score = 0;
    std::int64_t scoreBonus = 0;
    std::int64_t highScore = 0;
    bool isNewRecord = false;
    std::int32_t getCoinCount = 0;
    std::int32_t getPlayerExp = 0;
    std::optional<std::vector<Data::ChestItemData>> dropItemList;
    std::optional<std::vector<Data::PuzzlePartyMemberData>> partyMemberList;
    std::int32_t playerLevel = 0;
    std::optional<Utility::DateTime> playDt;
    std::optional<Data::PlayerLevelupRewardData> playerLevelupRewardData;
    std::optional<Data::CharaCardUsePointUpData> charaCardUsePointUpData;
    std::optional<std::vector<Data::SceneCardUsePointUpData>> sceneCardUsePointUpDataList;
    std::optional<Data::FriendData> friendData;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("charaId", &StagecharaPuzzleFinishGameResponse::charaId),
            Json::Field("charaCardId", &StagecharaPuzzleFinishGameResponse::charaCardId),
            Json::Field("score", &StagecharaPuzzleFinishGameResponse::score),
            Json::Field("scoreBonus", &StagecharaPuzzleFinishGameResponse::scoreBonus),
            Json::Field("highScore", &StagecharaPuzzleFinishGameResponse::highScore),
            Json::Field("isNewRecord", &StagecharaPuzzleFinishGameResponse::isNewRecord),
            Json::Field("getCoinCount", &StagecharaPuzzleFinishGameResponse::getCoinCount),
            Json::Field("getPlayerExp", &StagecharaPuzzleFinishGameResponse::getPlayerExp),
            Json::Field("dropItemList", &StagecharaPuzzleFinishGameResponse::dropItemList),
            Json::Field("partyMemberList", &StagecharaPuzzleFinishGameResponse::partyMemberList),
            Json::Field("playerLevel", &StagecharaPuzzleFinishGameResponse::playerLevel),
            Json::Field("playDt", &StagecharaPuzzleFinishGameResponse::playDt),
            Json::Field("playerLevelupRewardData",
                        &StagecharaPuzzleFinishGameResponse::playerLevelupRewardData),
            Json::Field("charaCardUsePointUpData",
                        &StagecharaPuzzleFinishGameResponse::charaCardUsePointUpData),
            Json::Field("sceneCardUsePointUpDataList",
                        &StagecharaPuzzleFinishGameResponse::sceneCardUsePointUpDataList),
            Json::Field("friendData", &StagecharaPuzzleFinishGameResponse::friendData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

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
#include "Common/Network/Http/Protocol/Data/PuzzleFinishChallengeBoostData.h"
#include "Common/Network/Http/Protocol/Data/PuzzlePartyMemberData.h"
#include "Common/Network/Http/Protocol/Data/RankingRankUpdateData.h"
#include "Common/Network/Http/Protocol/Data/RankingScoreRewardData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardUsePointUpData.h"
#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PuzzleFinishGameResponse {
    std::string stagemapId;
    std::string stagemapName;
    std::optional<Data::StageData> stageData;
    bool isClear = false;
    std::int64_t score = 0;
    std::int64_t scoreBonus = 0;
    std::int64_t highScore = 0;
    bool isNewRecord = false;
    bool isNewPlayerHighScore = false;
    bool isNewCharaCardHighScore = false;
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
    std::optional<std::vector<Data::RankingRankUpdateData>> rankingRankUpdateDataList;
    std::int32_t challengeBonusRate = 0;
    std::optional<Data::PuzzleFinishChallengeBoostData> challengeBoost;
    std::optional<std::vector<Data::RankingScoreRewardData>> rankingScoreRewardDataList;

    template <class Self = PuzzleFinishGameResponse>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("stagemapId", &Self::stagemapId),
            Json::Field("stagemapName", &Self::stagemapName),
            Json::Field("stageData", &Self::stageData),
            Json::Field("isClear", &Self::isClear),
            Json::Field("score", &Self::score),
            Json::Field("scoreBonus", &Self::scoreBonus),
            Json::Field("highScore", &Self::highScore),
            Json::Field("isNewRecord", &Self::isNewRecord),
            Json::Field("isNewPlayerHighScore", &Self::isNewPlayerHighScore),
            Json::Field("isNewCharaCardHighScore", &Self::isNewCharaCardHighScore),
            Json::Field("getCoinCount", &Self::getCoinCount),
            Json::Field("getPlayerExp", &Self::getPlayerExp),
            Json::Field("dropItemList", &Self::dropItemList),
            Json::Field("partyMemberList", &Self::partyMemberList),
            Json::Field("playerLevel", &Self::playerLevel),
            Json::Field("playDt", &Self::playDt),
            Json::Field("playerLevelupRewardData", &Self::playerLevelupRewardData),
            Json::Field("charaCardUsePointUpData", &Self::charaCardUsePointUpData),
            Json::Field("sceneCardUsePointUpDataList", &Self::sceneCardUsePointUpDataList),
            Json::Field("friendData", &Self::friendData),
            Json::Field("rankingRankUpdateDataList", &Self::rankingRankUpdateDataList),
            Json::Field("challengeBonusRate", &Self::challengeBonusRate),
            Json::Field("challengeBoost", &Self::challengeBoost),
            Json::Field("rankingScoreRewardDataList", &Self::rankingScoreRewardDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("stagemapId", &PuzzleFinishGameResponse::stagemapId),
            Json::Field("stagemapName", &PuzzleFinishGameResponse::stagemapName),
            Json::Field("stageData", &PuzzleFinishGameResponse::stageData),
            Json::Field("isClear", &PuzzleFinishGameResponse::isClear),
            Json::Field("score", &PuzzleFinishGameResponse::score),
            Json::Field("scoreBonus", &PuzzleFinishGameResponse::scoreBonus),
            Json::Field("highScore", &PuzzleFinishGameResponse::highScore),
            Json::Field("isNewRecord", &PuzzleFinishGameResponse::isNewRecord),
            Json::Field("isNewPlayerHighScore", &PuzzleFinishGameResponse::isNewPlayerHighScore),
            Json::Field("isNewCharaCardHighScore",
                        &PuzzleFinishGameResponse::isNewCharaCardHighScore),
            Json::Field("getCoinCount", &PuzzleFinishGameResponse::getCoinCount),
            Json::Field("getPlayerExp", &PuzzleFinishGameResponse::getPlayerExp),
            Json::Field("dropItemList", &PuzzleFinishGameResponse::dropItemList),
            Json::Field("partyMemberList", &PuzzleFinishGameResponse::partyMemberList),
            Json::Field("playerLevel", &PuzzleFinishGameResponse::playerLevel),
            Json::Field("playDt", &PuzzleFinishGameResponse::playDt),
            Json::Field("playerLevelupRewardData",
                        &PuzzleFinishGameResponse::playerLevelupRewardData),
            Json::Field("charaCardUsePointUpData",
                        &PuzzleFinishGameResponse::charaCardUsePointUpData),
            Json::Field("sceneCardUsePointUpDataList",
                        &PuzzleFinishGameResponse::sceneCardUsePointUpDataList),
            Json::Field("friendData", &PuzzleFinishGameResponse::friendData),
            Json::Field("rankingRankUpdateDataList",
                        &PuzzleFinishGameResponse::rankingRankUpdateDataList),
            Json::Field("challengeBonusRate", &PuzzleFinishGameResponse::challengeBonusRate),
            Json::Field("challengeBoost", &PuzzleFinishGameResponse::challengeBoost),
            Json::Field("rankingScoreRewardDataList",
                        &PuzzleFinishGameResponse::rankingScoreRewardDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardBgmData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardSkillParam.h"
#include "Common/Network/Http/Protocol/Data/ChestData.h"
#include "Common/Network/Http/Protocol/Data/PropSkillSetData.h"
#include "Common/Network/Http/Protocol/Data/PuzzleFuboData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardSkillRankData.h"
#include "Common/Network/Http/Protocol/Data/SkillRequireData.h"
#include "Common/Network/Http/Protocol/Data/TipsData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PuzzleStartGameRespone {
    std::optional<std::vector<Data::PuzzleFuboData>> fuboList;
    std::optional<std::vector<Data::ChestData>> chestList;
    std::optional<Data::SceneCardSkillRankData> sceneCardData1;
    std::optional<Data::SceneCardSkillRankData> sceneCardData2;
    std::optional<Data::PropSkillSetData> propSkillSet1;
    std::optional<Data::PropSkillSetData> propSkillSet2;
    std::optional<Data::PropSkillSetData> propSkillSet3;
    std::optional<Data::CharaCardSkillParam> mainFuboSkill;
    std::optional<Data::SkillRequireData> skillRequireData;
    std::int32_t scoreBonusRatePlayerLevel = 0;
    std::int32_t scoreBonusRateItem = 0;
    std::int32_t scoreBonusRateStagemap = 0;
    std::int32_t continueGem = 0;
    std::int32_t continueTime = 0;
    std::int32_t puzzleExtTime = 0;
    std::int32_t comboExtTime = 0;
    std::string puzzleMainColor;
    std::string puzzleSubColor;
    std::optional<Data::CharaCardBgmData> charaCardBgmData;
    std::optional<Data::CharaCardSkillParam> supportFuboSkill;
    std::int64_t highScore = 0;
    std::int64_t highScoreCharaCard = 0;
    std::int64_t highScoreRanking = 0;
    std::int32_t challengeBonusRate = 0;
    std::optional<Data::TipsData> showTips;
    bool isConsumeItem = false;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("fuboList", &PuzzleStartGameRespone::fuboList),
            Json::Field("chestList", &PuzzleStartGameRespone::chestList),
            Json::Field("sceneCardData1", &PuzzleStartGameRespone::sceneCardData1),
            Json::Field("sceneCardData2", &PuzzleStartGameRespone::sceneCardData2),
            Json::Field("propSkillSet1", &PuzzleStartGameRespone::propSkillSet1),
            Json::Field("propSkillSet2", &PuzzleStartGameRespone::propSkillSet2),
            Json::Field("propSkillSet3", &PuzzleStartGameRespone::propSkillSet3),
            Json::Field("mainFuboSkill", &PuzzleStartGameRespone::mainFuboSkill),
            Json::Field("skillRequireData", &PuzzleStartGameRespone::skillRequireData),
            Json::Field("scoreBonusRatePlayerLevel",
                        &PuzzleStartGameRespone::scoreBonusRatePlayerLevel),
            Json::Field("scoreBonusRateItem", &PuzzleStartGameRespone::scoreBonusRateItem),
            Json::Field("scoreBonusRateStagemap", &PuzzleStartGameRespone::scoreBonusRateStagemap),
            Json::Field("continueGem", &PuzzleStartGameRespone::continueGem),
            Json::Field("continueTime", &PuzzleStartGameRespone::continueTime),
            Json::Field("puzzleExtTime", &PuzzleStartGameRespone::puzzleExtTime),
            Json::Field("comboExtTime", &PuzzleStartGameRespone::comboExtTime),
            Json::Field("puzzleMainColor", &PuzzleStartGameRespone::puzzleMainColor),
            Json::Field("puzzleSubColor", &PuzzleStartGameRespone::puzzleSubColor),
            Json::Field("charaCardBgmData", &PuzzleStartGameRespone::charaCardBgmData),
            Json::Field("supportFuboSkill", &PuzzleStartGameRespone::supportFuboSkill),
            Json::Field("highScore", &PuzzleStartGameRespone::highScore),
            Json::Field("highScoreCharaCard", &PuzzleStartGameRespone::highScoreCharaCard),
            Json::Field("highScoreRanking", &PuzzleStartGameRespone::highScoreRanking),
            Json::Field("challengeBonusRate", &PuzzleStartGameRespone::challengeBonusRate),
            Json::Field("showTips", &PuzzleStartGameRespone::showTips),
            Json::Field("isConsumeItem", &PuzzleStartGameRespone::isConsumeItem)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

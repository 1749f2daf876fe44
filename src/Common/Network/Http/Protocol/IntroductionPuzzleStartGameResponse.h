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
#include "Common/Network/Http/Protocol/Data/PuzzleFuboData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardSkillRankData.h"
#include "Common/Network/Http/Protocol/Data/SkillRequireData.h"
#include "Common/Network/Http/Protocol/Data/TipsData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct IntroductionPuzzleStartGameResponse {
    std::optional<std::vector<Data::PuzzleFuboData>> fuboList;
    std::optional<std::vector<Data::ChestData>> chestList;
    std::optional<Data::SceneCardSkillRankData> sceneCardData1;
    std::optional<Data::SceneCardSkillRankData> sceneCardData2;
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
    std::optional<Data::TipsData> showTips;
    std::int32_t puzzleSecond = 0;
    std::int64_t conditionScore = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("fuboList", &IntroductionPuzzleStartGameResponse::fuboList),
            Json::Field("chestList", &IntroductionPuzzleStartGameResponse::chestList),
            Json::Field("sceneCardData1", &IntroductionPuzzleStartGameResponse::sceneCardData1),
            Json::Field("sceneCardData2", &IntroductionPuzzleStartGameResponse::sceneCardData2),
            Json::Field("mainFuboSkill", &IntroductionPuzzleStartGameResponse::mainFuboSkill),
            Json::Field("skillRequireData", &IntroductionPuzzleStartGameResponse::skillRequireData),
            Json::Field("scoreBonusRatePlayerLevel",
                        &IntroductionPuzzleStartGameResponse::scoreBonusRatePlayerLevel),
            Json::Field("scoreBonusRateItem",
                        &IntroductionPuzzleStartGameResponse::scoreBonusRateItem),
            Json::Field("scoreBonusRateStagemap",
                        &IntroductionPuzzleStartGameResponse::scoreBonusRateStagemap),
            Json::Field("continueGem", &IntroductionPuzzleStartGameResponse::continueGem),
            Json::Field("continueTime", &IntroductionPuzzleStartGameResponse::continueTime),
            Json::Field("puzzleExtTime", &IntroductionPuzzleStartGameResponse::puzzleExtTime),
            Json::Field("comboExtTime", &IntroductionPuzzleStartGameResponse::comboExtTime),
            Json::Field("puzzleMainColor", &IntroductionPuzzleStartGameResponse::puzzleMainColor),
            Json::Field("puzzleSubColor", &IntroductionPuzzleStartGameResponse::puzzleSubColor),
            Json::Field("charaCardBgmData", &IntroductionPuzzleStartGameResponse::charaCardBgmData),
            Json::Field("supportFuboSkill", &IntroductionPuzzleStartGameResponse::supportFuboSkill),
            Json::Field("highScore", &IntroductionPuzzleStartGameResponse::highScore),
            Json::Field("highScoreCharaCard",
                        &IntroductionPuzzleStartGameResponse::highScoreCharaCard),
            Json::Field("highScoreRanking", &IntroductionPuzzleStartGameResponse::highScoreRanking),
            Json::Field("showTips", &IntroductionPuzzleStartGameResponse::showTips),
            Json::Field("puzzleSecond", &IntroductionPuzzleStartGameResponse::puzzleSecond),
            Json::Field("conditionScore", &IntroductionPuzzleStartGameResponse::conditionScore)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

/*
 * Gathers what a puzzle of the introduction starts with: fubo and chest lists, card and skill
 * data, score bonus rates, time values and high scores. Nested records are optional, while numbers
 * default to zero and colours to empty strings, so a zero alone does not show whether a value was
 * supplied. Fields ties each member to its JSON key by hand.
 */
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
    // Unset differs from an empty list, so check the optional before iterating.
    std::optional<std::vector<Data::PuzzleFuboData>> fuboList;
    std::optional<std::vector<Data::ChestData>> chestList;
    // The two cards are separate optionals, so one can be present without the other; test each by
    // itself.
    std::optional<Data::SceneCardSkillRankData> sceneCardData1;
    std::optional<Data::SceneCardSkillRankData> sceneCardData2;
    // Shares its type with supportFuboSkill, so swapping the two in Fields would still compile.
    std::optional<Data::CharaCardSkillParam> mainFuboSkill;
    std::optional<Data::SkillRequireData> skillRequireData;
    // The three bonus rates are kept apart, not summed: 5, 10 and 0 stay three values under three
    // keys.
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
    // The score fields are 64-bit, unlike the rates and times; narrowing one to 32 bits would lose
    // values above 2147483647.
    std::int64_t highScore = 0;
    std::int64_t highScoreCharaCard = 0;
    std::int64_t highScoreRanking = 0;
    std::optional<Data::TipsData> showTips;
    std::int32_t puzzleSecond = 0;
    std::int64_t conditionScore = 0;

    template <class Self = IntroductionPuzzleStartGameResponse>
    static constexpr auto Fields() {
        // A member left out of this tuple has no JSON key, so a new field must be added here as
        // well as above.
        return std::tuple{
            Json::Field("fuboList", &Self::fuboList),
            Json::Field("chestList", &Self::chestList),
            Json::Field("sceneCardData1", &Self::sceneCardData1),
            Json::Field("sceneCardData2", &Self::sceneCardData2),
            Json::Field("mainFuboSkill", &Self::mainFuboSkill),
            Json::Field("skillRequireData", &Self::skillRequireData),
            Json::Field("scoreBonusRatePlayerLevel", &Self::scoreBonusRatePlayerLevel),
            Json::Field("scoreBonusRateItem", &Self::scoreBonusRateItem),
            Json::Field("scoreBonusRateStagemap", &Self::scoreBonusRateStagemap),
            Json::Field("continueGem", &Self::continueGem),
            Json::Field("continueTime", &Self::continueTime),
            Json::Field("puzzleExtTime", &Self::puzzleExtTime),
            Json::Field("comboExtTime", &Self::comboExtTime),
            Json::Field("puzzleMainColor", &Self::puzzleMainColor),
            Json::Field("puzzleSubColor", &Self::puzzleSubColor),
            Json::Field("charaCardBgmData", &Self::charaCardBgmData),
            Json::Field("supportFuboSkill", &Self::supportFuboSkill),
            Json::Field("highScore", &Self::highScore),
            Json::Field("highScoreCharaCard", &Self::highScoreCharaCard),
            Json::Field("highScoreRanking", &Self::highScoreRanking),
            Json::Field("showTips", &Self::showTips),
            Json::Field("puzzleSecond", &Self::puzzleSecond),
            Json::Field("conditionScore", &Self::conditionScore)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

/*
 * Holds everything a puzzle needs at its start: its time values, the pieces and chests, skills,
 * score bonus rates, colours, music and the high scores to compare with. Scalars and strings have
 * plain defaults, while nested records and lists are optional, so a default-constructed object has
 * zeros, empty strings and no records. Fields() maps each member to the JSON key of the same name
 * and is the one place that links the two.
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

struct StagecharaPuzzleStartGameRespone {
    std::int32_t puzzleSecond = 0;
    // An optional list has three states: no value, an empty vector and a filled one. Code that
    // loops over it must first check that there is a value.
    std::optional<std::vector<Data::PuzzleFuboData>> fuboList;
    std::optional<std::vector<Data::ChestData>> chestList;
    // The two scene cards are separate optionals, not a list, so either can be present without the
    // other and each needs its own check.
    std::optional<Data::SceneCardSkillRankData> sceneCardData1;
    std::optional<Data::SceneCardSkillRankData> sceneCardData2;
    std::optional<Data::CharaCardSkillParam> mainFuboSkill;
    std::optional<Data::SkillRequireData> skillRequireData;
    // A rate left at its default of 0 can't be told apart from a 0 that was sent, since these
    // members are not optional.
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
    // This has the same type as mainFuboSkill but its own key, so the two skills can be read by
    // the same code and must not be swapped in Fields(): the compiler would accept it.
    std::optional<Data::CharaCardSkillParam> supportFuboSkill;
    // The high scores are 64-bit, like the score in StagecharaPuzzleFinishGameResponse, so the two
    // can be compared without narrowing.
    std::int64_t highScore = 0;
    std::int64_t highScoreCharaCard = 0;
    std::int64_t highScoreRanking = 0;
    std::optional<Data::TipsData> showTips;

    // Unlike its counterparts in the other records, this is no template, so the member pointers
    // spell out the struct's name. Its return type is deduced from the body, so it can't be called
    // in the struct's own member declarations, for example to initialise a static member. The keys
    // are string literals: renaming a member forces a change to the pointer, but the key must stay
    // as the server knows it.
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("puzzleSecond", &StagecharaPuzzleStartGameRespone::puzzleSecond),
            Json::Field("fuboList", &StagecharaPuzzleStartGameRespone::fuboList),
            Json::Field("chestList", &StagecharaPuzzleStartGameRespone::chestList),
            Json::Field("sceneCardData1", &StagecharaPuzzleStartGameRespone::sceneCardData1),
            Json::Field("sceneCardData2", &StagecharaPuzzleStartGameRespone::sceneCardData2),
            Json::Field("mainFuboSkill", &StagecharaPuzzleStartGameRespone::mainFuboSkill),
            Json::Field("skillRequireData", &StagecharaPuzzleStartGameRespone::skillRequireData),
            Json::Field("scoreBonusRatePlayerLevel",
                        &StagecharaPuzzleStartGameRespone::scoreBonusRatePlayerLevel),
            Json::Field("scoreBonusRateItem",
                        &StagecharaPuzzleStartGameRespone::scoreBonusRateItem),
            Json::Field("scoreBonusRateStagemap",
                        &StagecharaPuzzleStartGameRespone::scoreBonusRateStagemap),
            Json::Field("continueGem", &StagecharaPuzzleStartGameRespone::continueGem),
            Json::Field("continueTime", &StagecharaPuzzleStartGameRespone::continueTime),
            Json::Field("puzzleExtTime", &StagecharaPuzzleStartGameRespone::puzzleExtTime),
            Json::Field("comboExtTime", &StagecharaPuzzleStartGameRespone::comboExtTime),
            Json::Field("puzzleMainColor", &StagecharaPuzzleStartGameRespone::puzzleMainColor),
            Json::Field("puzzleSubColor", &StagecharaPuzzleStartGameRespone::puzzleSubColor),
            Json::Field("charaCardBgmData", &StagecharaPuzzleStartGameRespone::charaCardBgmData),
            Json::Field("supportFuboSkill", &StagecharaPuzzleStartGameRespone::supportFuboSkill),
            Json::Field("highScore", &StagecharaPuzzleStartGameRespone::highScore),
            Json::Field("highScoreCharaCard",
                        &StagecharaPuzzleStartGameRespone::highScoreCharaCard),
            Json::Field("highScoreRanking", &StagecharaPuzzleStartGameRespone::highScoreRanking),
            Json::Field("showTips", &StagecharaPuzzleStartGameRespone::showTips)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol

/*
 * Carries the values for one play from its start answer to the game scene, through read-only
 * accessors. The constructor used decides which fields are filled: only stage-map play has props,
 * prop skill sets, a stage map name and a challenge bonus rate. A private template copies the
 * fields that the answers share. Accessors for strings, lists and optionals return references into
 * the pack, so the pack must outlive whatever is read through them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CharaCardBgmData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardSkillParam.h"
#include "Common/Network/Http/Protocol/Data/ChestData.h"
#include "Common/Network/Http/Protocol/Data/PropData.h"
#include "Common/Network/Http/Protocol/Data/PropSkillSetData.h"
#include "Common/Network/Http/Protocol/Data/PuzzleFuboData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardSkillRankData.h"
#include "Common/Network/Http/Protocol/Data/SkillRequireData.h"
#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRespone.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::Game {

namespace PlayData = Zavel::Common::Network::Http::Protocol::Data;

// What a start answer and its set-up screen decided for one single play. Built once by one
// of the three entry roads and never changed afterwards.
class ToGameSceneDataPack : public SceneDataPack {
public:
    // Stage-map play: the play seconds come from the stage master the stage map holds,
    // since that start answer carries none.
    ToGameSceneDataPack(
        std::optional<PlayData::StageData> stageData, std::string stagemapName,
        std::optional<PlayData::PropData> propData1, std::optional<PlayData::PropData> propData2,
        std::optional<PlayData::PropData> propData3,
        const Zavel::Common::Network::Http::Protocol::PuzzleStartGameRespone& response);
    // No stage, stage map name or props are taken, so those accessors give empty values; the play
    // seconds come from the answer. Explicit, so that an answer does not turn into a pack by
    // implicit conversion.
    explicit ToGameSceneDataPack(
        const Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRespone& response);
    // Takes its stage by value and moves it in, so StageData() holds one on this road; the play
    // seconds are the answer's, and the stage's master is not asked for them.
    ToGameSceneDataPack(
        PlayData::StageData introductionStage,
        const Zavel::Common::Network::Http::Protocol::IntroductionPuzzleStartGameResponse&
            response);

    // Has the same name as its type, so inside this class the type must be written with PlayData::
    // in front; the same holds for SkillRequireData and CharaCardBgmData.
    const std::optional<PlayData::StageData>& StageData() const { return stageData; }
    const std::string& StagemapName() const { return stagemapName; }
    // Stays 0 in stage-map play when the stage or its master is absent.
    std::int32_t PuzzleSecond() const { return puzzleSecond; }
    // Empty both when the answer has no list and when it has an empty one; the two cannot be told
    // apart here. FuboList behaves the same way.
    const std::vector<PlayData::ChestData>& ChestList() const { return chestList; }
    const std::vector<PlayData::PuzzleFuboData>& FuboList() const { return fuboList; }
    const std::optional<PlayData::SceneCardSkillRankData>& SceneCardSkillRank1() const {
        return sceneCardSkillRank1;
    }
    const std::optional<PlayData::SceneCardSkillRankData>& SceneCardSkillRank2() const {
        return sceneCardSkillRank2;
    }
    const std::optional<PlayData::CharaCardSkillParam>& MainFuboSkill() const {
        return mainFuboSkill;
    }
    const std::optional<PlayData::SkillRequireData>& SkillRequireData() const {
        return skillRequireData;
    }
    // Empty outside stage-map play; otherwise one entry per prop, in prop order.
    const std::vector<std::optional<PlayData::PropSkillSetData>>& PropSkillSetDatum() const {
        return propSkillSetDatum;
    }
    const std::optional<PlayData::PropData>& PropData1() const { return propData1; }
    const std::optional<PlayData::PropData>& PropData2() const { return propData2; }
    const std::optional<PlayData::PropData>& PropData3() const { return propData3; }
    std::int32_t ScoreBonusRatePlayerLevel() const { return scoreBonusRatePlayerLevel; }
    std::int32_t ScoreBonusRateItem() const { return scoreBonusRateItem; }
    std::int32_t ScoreBonusRateStagemap() const { return scoreBonusRateStagemap; }
    std::int32_t ContinueGem() const { return continueGem; }
    std::int32_t ContinueTime() const { return continueTime; }
    const std::string& PuzzleMainColor() const { return puzzleMainColor; }
    const std::string& PuzzleSubColor() const { return puzzleSubColor; }
    std::int32_t PuzzleExtTime() const { return puzzleExtTime; }
    std::int32_t ComboExtTime() const { return comboExtTime; }
    const std::optional<PlayData::CharaCardBgmData>& CharaCardBgmData() const {
        return charaCardBgmData;
    }
    const std::optional<PlayData::CharaCardSkillParam>& SupportFuboSkill() const {
        return supportFuboSkill;
    }
    std::int64_t PlayerHighScore() const { return playerHighScore; }
    std::int64_t PlayerHighScoreCharaCard() const { return playerHighScoreCharaCard; }
    std::int64_t RankingHighScore() const { return rankingHighScore; }
    // 0 unless the play came from a stage map.
    std::int32_t ChallengeBonusRate() const { return challengeBonusRate; }

private:
    // Defined in the source file, so a constructor that uses it has to be defined there as well.
    template <class Response>
    void takeCommon(const Response& response);

    std::optional<PlayData::StageData> stageData;
    std::string stagemapName;
    std::int32_t puzzleSecond = 0;
    std::vector<PlayData::ChestData> chestList;
    std::vector<PlayData::PuzzleFuboData> fuboList;
    std::optional<PlayData::SceneCardSkillRankData> sceneCardSkillRank1;
    std::optional<PlayData::SceneCardSkillRankData> sceneCardSkillRank2;
    std::optional<PlayData::CharaCardSkillParam> mainFuboSkill;
    std::optional<PlayData::SkillRequireData> skillRequireData;
    // Holds either no entries or exactly three, so check that it is not empty before indexing.
    std::vector<std::optional<PlayData::PropSkillSetData>> propSkillSetDatum;
    std::optional<PlayData::PropData> propData1;
    std::optional<PlayData::PropData> propData2;
    std::optional<PlayData::PropData> propData3;
    std::int32_t scoreBonusRatePlayerLevel = 0;
    std::int32_t scoreBonusRateItem = 0;
    std::int32_t scoreBonusRateStagemap = 0;
    std::int32_t continueGem = 0;
    std::int32_t continueTime = 0;
    std::string puzzleMainColor;
    std::string puzzleSubColor;
    std::int32_t puzzleExtTime = 0;
    std::int32_t comboExtTime = 0;
    std::optional<PlayData::CharaCardBgmData> charaCardBgmData;
    std::optional<PlayData::CharaCardSkillParam> supportFuboSkill;
    std::int64_t playerHighScore = 0;
    std::int64_t playerHighScoreCharaCard = 0;
    std::int64_t rankingHighScore = 0;
    std::int32_t challengeBonusRate = 0;
};

}  // namespace Zavel::Scenes::Game

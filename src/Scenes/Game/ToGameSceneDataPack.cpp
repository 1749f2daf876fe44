/*
 * Copies an HTTP start answer into the pack that the game scene is given, through one of three
 * constructors. Each constructor fills the fields of its own entry road and calls takeCommon for
 * the fields that all three answers share. Fields a road does not fill keep their defaults, such
 * as a zero rate or an absent stage.
 */
#include "Scenes/Game/ToGameSceneDataPack.h"

#include <utility>

namespace Zavel::Scenes::Game {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

// Works on member names alone, so an answer type passed in must have all the members read here;
// one without them fails to compile.
template <class Response>
void ToGameSceneDataPack::takeCommon(const Response& response) {
    // An absent list becomes an empty one, so readers can loop over it without a presence check.
    chestList = response.chestList.value_or(std::vector<PlayData::ChestData>{});
    fuboList = response.fuboList.value_or(std::vector<PlayData::PuzzleFuboData>{});
    sceneCardSkillRank1 = response.sceneCardData1;
    sceneCardSkillRank2 = response.sceneCardData2;
    mainFuboSkill = response.mainFuboSkill;
    skillRequireData = response.skillRequireData;
    scoreBonusRatePlayerLevel = response.scoreBonusRatePlayerLevel;
    scoreBonusRateItem = response.scoreBonusRateItem;
    scoreBonusRateStagemap = response.scoreBonusRateStagemap;
    continueGem = response.continueGem;
    continueTime = response.continueTime;
    puzzleMainColor = response.puzzleMainColor;
    puzzleSubColor = response.puzzleSubColor;
    puzzleExtTime = response.puzzleExtTime;
    comboExtTime = response.comboExtTime;
    charaCardBgmData = response.charaCardBgmData;
    supportFuboSkill = response.supportFuboSkill;
    playerHighScore = response.highScore;
    playerHighScoreCharaCard = response.highScoreCharaCard;
    rankingHighScore = response.highScoreRanking;
}

ToGameSceneDataPack::ToGameSceneDataPack(std::optional<PlayData::StageData> stage,
                                         std::string stagemapNameId,
                                         std::optional<PlayData::PropData> prop1,
                                         std::optional<PlayData::PropData> prop2,
                                         std::optional<PlayData::PropData> prop3,
                                         const Protocol::PuzzleStartGameRespone& response)
    : stageData(std::move(stage)),
      stagemapName(std::move(stagemapNameId)),
      propData1(std::move(prop1)),
      propData2(std::move(prop2)),
      propData3(std::move(prop3)) {
    takeCommon(response);
    // The parameter has been moved from by now, so the member is read; without a stage or its
    // master the seconds stay 0.
    if (stageData && stageData->stageMaster) {
        puzzleSecond = stageData->stageMaster->puzzleSecond;
    }
    // Always three entries, so that an index matches its prop: with a set only for prop 2 this
    // holds none, set 2, none.
    propSkillSetDatum = {response.propSkillSet1, response.propSkillSet2, response.propSkillSet3};
    challengeBonusRate = response.challengeBonusRate;
}

ToGameSceneDataPack::ToGameSceneDataPack(const Protocol::StagecharaPuzzleStartGameRespone& response)
    : puzzleSecond(response.puzzleSecond) {
    takeCommon(response);
}

// The seconds come from the answer, not from the stage's master.
ToGameSceneDataPack::ToGameSceneDataPack(
    PlayData::StageData introductionStage,
    const Protocol::IntroductionPuzzleStartGameResponse& response)
    : stageData(std::move(introductionStage)), puzzleSecond(response.puzzleSecond) {
    takeCommon(response);
}

}  // namespace Zavel::Scenes::Game

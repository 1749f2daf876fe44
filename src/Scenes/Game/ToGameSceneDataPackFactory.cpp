/*
 * Builds a shared pack for each of three kinds of start answer by handing the answer to the
 * matching pack constructor. Two of the builders only forward their arguments. The introduction
 * builder first makes a stage whose single challenge is to reach the answer's score, and passes
 * both on.
 */
#include "Scenes/Game/ToGameSceneDataPackFactory.h"

#include <utility>
#include <vector>

namespace Zavel::Scenes::Game {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Master = Zavel::Common::Master::Data;

std::shared_ptr<ToGameSceneDataPack> ToGameSceneDataPackFactory::CreateToGameSceneDataPackStagMap(
    std::optional<PlayData::StageData> stageData, std::string stagemapName,
    std::optional<PlayData::PropData> propData1, std::optional<PlayData::PropData> propData2,
    std::optional<PlayData::PropData> propData3, const Protocol::PuzzleStartGameRespone& response) {
    return std::make_shared<ToGameSceneDataPack>(std::move(stageData), std::move(stagemapName),
                                                 std::move(propData1), std::move(propData2),
                                                 std::move(propData3), response);
}

std::shared_ptr<ToGameSceneDataPack>
ToGameSceneDataPackFactory::CreateToGameSceneDataPackStageChara(
    const Protocol::StagecharaPuzzleStartGameRespone& response) {
    return std::make_shared<ToGameSceneDataPack>(response);
}

std::shared_ptr<ToGameSceneDataPack>
ToGameSceneDataPackFactory::CreateToGameSceneDataPackIntroduction(
    const Protocol::IntroductionPuzzleStartGameResponse& response) {
    return std::make_shared<ToGameSceneDataPack>(CreateIntroductionStage(response.conditionScore),
                                                 response);
}

PlayData::StageData ToGameSceneDataPackFactory::CreateIntroductionStage(
    std::int64_t conditionScore) {
    Master::StageChallengeMaster challengeMaster;
    challengeMaster.challengeType = Master::StageChallengeMaster::ChallengeType::clear;
    challengeMaster.conditionType = Master::StageChallengeMaster::ConditionType::score;
    // The condition is kept as text, so a score of 5000 becomes the string 5000.
    challengeMaster.conditionData = std::to_string(conditionScore);

    PlayData::StageData::StageChallengeData challenge;
    challenge.stageChallengeMaster = std::move(challengeMaster);

    PlayData::StageData stage;
    // Sets a default master so that the stage has one; the pack takes this road's play seconds
    // from the answer instead.
    stage.stageMaster = Master::StageMaster{};
    // The list holds this one challenge at index 0, with no sub-challenges after it.
    stage.challengeList = std::vector{std::move(challenge)};
    return stage;
}

}  // namespace Zavel::Scenes::Game

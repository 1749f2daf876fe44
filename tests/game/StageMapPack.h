#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Scenes/Game/ToGameSceneDataPackFactory.h"

namespace Zavel::Scenes::Game {

// One challenge of a stage: its kind, condition text, and whether an earlier play met it.
struct ChallengeRow {
    Zavel::Common::Master::Data::StageChallengeMaster::ConditionType condition;
    std::string conditionData;
    bool isCleard = false;
};

inline Zavel::Common::Network::Http::Protocol::Data::StageData MissionStage(
    const std::vector<ChallengeRow>& rows, int seconds = 60) {
    namespace Master = Zavel::Common::Master::Data;
    Zavel::Common::Network::Http::Protocol::Data::StageData stage;
    stage.stageMaster.emplace();
    stage.stageMaster->stagemapId = "map01";
    stage.stageMaster->stageId = "stage01";
    stage.stageMaster->stageNameMsgId = "stage_name";
    stage.stageMaster->puzzleSecond = seconds;
    std::vector<Zavel::Common::Network::Http::Protocol::Data::StageData::StageChallengeData> list;
    for (const ChallengeRow& row : rows) {
        auto& challenge = list.emplace_back();
        challenge.stageChallengeMaster.emplace();
        challenge.stageChallengeMaster->challengeType =
            list.size() == 1 ? Master::StageChallengeMaster::ChallengeType::clear
                             : Master::StageChallengeMaster::ChallengeType::star;
        challenge.stageChallengeMaster->conditionType = row.condition;
        challenge.stageChallengeMaster->conditionData = row.conditionData;
        challenge.isCleard = row.isCleard;
    }
    stage.challengeList = std::move(list);
    return stage;
}

// A stage-map play of the stage with two characters (the first with a skill); `answer` adds
// fields of the start answer (high scores, bonus rates), each followed by a comma.
inline std::shared_ptr<ToGameSceneDataPack> StageMapPack(
    Zavel::Common::Network::Http::Protocol::Data::StageData stage, const std::string& fields = {}) {
    const std::string answer = "{" + fields + R"(
        "fuboList": [{"fuboId": "chara001", "score": 100, "skillRank": 3},
                     {"fuboId": "chara002", "score": 200, "skillRank": 1}],
        "mainFuboSkill": {"charaCardId": "chara001", "cardRank": 3, "cost": 12,
                          "selectType": "BlockRandom", "actionType": "Delete"}})";
    return ToGameSceneDataPackFactory::CreateToGameSceneDataPackStagMap(
        std::move(stage), "map_name", std::nullopt, std::nullopt, std::nullopt,
        Zavel::Common::Json::JsonConverter::FromJson<
            Zavel::Common::Network::Http::Protocol::PuzzleStartGameRespone>(answer)
            .value());
}

}  // namespace Zavel::Scenes::Game

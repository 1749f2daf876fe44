#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Scenes/Game/ToGameSceneDataPack.h"

namespace Zavel::Scenes::Game {

// The three roads into a single play, one per start answer.
class ToGameSceneDataPackFactory {
public:
    static std::shared_ptr<ToGameSceneDataPack> CreateToGameSceneDataPackStagMap(
        std::optional<PlayData::StageData> stageData, std::string stagemapName,
        std::optional<PlayData::PropData> propData1, std::optional<PlayData::PropData> propData2,
        std::optional<PlayData::PropData> propData3,
        const Zavel::Common::Network::Http::Protocol::PuzzleStartGameRespone& response);
    static std::shared_ptr<ToGameSceneDataPack> CreateToGameSceneDataPackStageChara(
        const Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRespone& response);
    // The first-run play has no stage of its own: a one-challenge stage asking for the
    // answer's score stands in, which makes the play's mode the introduction.
    static std::shared_ptr<ToGameSceneDataPack> CreateToGameSceneDataPackIntroduction(
        const Zavel::Common::Network::Http::Protocol::IntroductionPuzzleStartGameResponse&
            response);

    static PlayData::StageData CreateIntroductionStage(std::int64_t conditionScore);
};

}  // namespace Zavel::Scenes::Game

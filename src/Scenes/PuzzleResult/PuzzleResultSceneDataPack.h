#pragma once

#include <utility>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::PuzzleResult {

// The result scene's input after a stage-map play: the finish answer and the stage as it was
// before the play (so the result can show what changed).
class PuzzleResultSceneDataPack : public SceneDataPack {
public:
    using Response = Common::Network::Http::Protocol::PuzzleFinishGameResponse;
    using StageData = Common::Network::Http::Protocol::Data::StageData;

    PuzzleResultSceneDataPack(Response response, StageData stageData)
        : response(std::move(response)), stageData(std::move(stageData)) {}

    const Response& GetResponse() const { return response; }
    const StageData& GetStageData() const { return stageData; }

private:
    Response response;
    StageData stageData;
};

}  // namespace Zavel::Scenes::PuzzleResult

#pragma once

#include <utility>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Network/Http/Protocol/ProfileHighScoreInfoResponse.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::PuzzleResult {

// The result scene's input after a stage-map play: the finish answer, the play's details record
// (built on the client from the answer and the play) and the stage as it was before the play
// (so the result can show what changed).
class PuzzleResultSceneDataPack : public SceneDataPack {
public:
    using Response = ::Zavel::Common::Network::Http::Protocol::PuzzleFinishGameResponse;
    using DetailResponse = ::Zavel::Common::Network::Http::Protocol::ProfileHighScoreInfoResponse;
    using StageData = ::Zavel::Common::Network::Http::Protocol::Data::StageData;

    PuzzleResultSceneDataPack(Response response, DetailResponse playResultDetail,
                              StageData stageData)
        : response(std::move(response)),
          playResultDetail(std::move(playResultDetail)),
          stageData(std::move(stageData)) {}

    const Response& GetResponse() const { return response; }
    // The details popup sorts the record's lists in place.
    DetailResponse& PlayResultDetailResponse() { return playResultDetail; }
    const StageData& GetStageData() const { return stageData; }

private:
    Response response;
    DetailResponse playResultDetail;
    StageData stageData;
};

}  // namespace Zavel::Scenes::PuzzleResult

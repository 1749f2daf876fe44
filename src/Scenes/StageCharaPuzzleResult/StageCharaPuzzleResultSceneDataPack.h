#pragma once

#include <utility>

#include "Common/Network/Http/Protocol/ProfileHighScoreInfoResponse.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameResponse.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::StageCharaPuzzleResult {

// The character-stage result scene's input: the finish answer of the play and the play's
// details record (built on the client from the answer and the play).
class StageCharaPuzzleResultSceneDataPack : public SceneDataPack {
public:
    using Response = Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameResponse;
    using DetailResponse = Zavel::Common::Network::Http::Protocol::ProfileHighScoreInfoResponse;

    StageCharaPuzzleResultSceneDataPack(Response response, DetailResponse playResultDetail)
        : response(std::move(response)), playResultDetail(std::move(playResultDetail)) {}

    const Response& GetResponse() const { return response; }
    // The details popup sorts the record's lists in place.
    DetailResponse& PlayResultDetailResponse() { return playResultDetail; }

private:
    Response response;
    DetailResponse playResultDetail;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleResult

#pragma once

#include <utility>

#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameResponse.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::StageCharaPuzzleResult {

// The character-stage result scene's input: the finish answer of the play.
class StageCharaPuzzleResultSceneDataPack : public SceneDataPack {
public:
    using Response = Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameResponse;

    explicit StageCharaPuzzleResultSceneDataPack(Response response)
        : response(std::move(response)) {}

    const Response& GetResponse() const { return response; }

private:
    Response response;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleResult

#pragma once

#include <utility>

#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::StagecharaStage {

// The character stage's input: its stage answer, and how the screen was reached (after a
// finished play, or back from a retired one, whose retry reopens the play's set-up).
class StagecharaStageSceneDataPack : public SceneDataPack {
public:
    using Response = Zavel::Common::Network::Http::Protocol::StagecharaLoadStageResponse;

    StagecharaStageSceneDataPack(bool isPuzzleAfter, bool isPuzzleRetire, Response response)
        : IsPuzzleAfter(isPuzzleAfter),
          IsPuzzleRetire(isPuzzleRetire),
          response(std::move(response)) {}

    const Response& GetResponse() const { return response; }

    const bool IsPuzzleAfter;
    const bool IsPuzzleRetire;

private:
    Response response;
};

}  // namespace Zavel::Scenes::StagecharaStage

/*
 * Carries the server's answer from the request's callback into the select scene.
 */
#pragma once

#include <utility>

#include "Common/Network/Http/Protocol/StagecharaLoadCharaSelectResponse.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::StagecharaSelectStage {

// The character-stage select scene's input: the answer of "/stagechara/loadSelectStage".
class StagecharaSceneDataPack : public SceneDataPack {
public:
    using Response = Zavel::Common::Network::Http::Protocol::StagecharaLoadCharaSelectResponse;

    explicit StagecharaSceneDataPack(Response response) : response(std::move(response)) {}

    // The reference is mutable because the scene sorts the card lists in place; its main view then
    // keeps a pointer to this same object.
    Response& GetResponse() { return response; }

private:
    Response response;
};

}  // namespace Zavel::Scenes::StagecharaSelectStage

#pragma once

#include <optional>
#include <utility>

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Scenes/DeckEdit/DeckEditFinishData.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::StageMap {

// The stage map's input: the "stageMap/info" answer, which the scene owns and changes while it
// loads, and what deck edit handed back when the way in came from there.
class StageMapDataPack : public SceneDataPack {
public:
    StageMapDataPack(Zavel::Common::Network::Http::Protocol::StageMapInfoResponse response,
                     std::optional<DeckEdit::DeckEditFinishData> deckEditFinishData)
        : StageMapResponse(std::move(response)),
          DeckEditFinishData(std::move(deckEditFinishData)) {}

    Zavel::Common::Network::Http::Protocol::StageMapInfoResponse StageMapResponse;
    std::optional<DeckEdit::DeckEditFinishData> DeckEditFinishData;
};

}  // namespace Zavel::Scenes::StageMap

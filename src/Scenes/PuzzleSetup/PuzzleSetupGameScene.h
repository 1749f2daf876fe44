#pragma once

#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/PropData.h"
#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"

namespace Zavel::Common::Network::Http::Protocol {
struct StagecharaPuzzleStartGameRespone;
}

namespace Zavel::Scenes::PuzzleSetup {

// Enters the Game scene with the play of a stage-map start answer, behind the loading screen
// of the answer's tips when it has some.
void LoadStageMapGameScene(
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::StageData>& stageData,
    const std::string& stagemapName,
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::PropData>& prop1,
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::PropData>& prop2,
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::PropData>& prop3,
    const Zavel::Common::Network::Http::Protocol::PuzzleStartGameRespone& answer);

// The same for a character-stage start answer, whose play carries its own stage.
void LoadStagecharaGameScene(
    const Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRespone& answer);

}  // namespace Zavel::Scenes::PuzzleSetup

#pragma once

#include <optional>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::UI {

// Which look of a challenge's description the HUD's dialogs show.
enum class DescriptionKind { Sub, ResultMain };

// The description of one challenge made by the shared factory, not yet placed; none for a
// challenge the factory cannot describe, which is reported.
engine::SceneObject* MakeDescription(
    const ::Zavel::Common::Network::Http::Protocol::Data::StageData::StageChallengeData& challenge,
    DescriptionKind kind);

// The description of one challenge made by the shared factory, placed under `parent` keeping
// its local placement; with `edge`, its pivot and both anchors are set to it. A challenge the
// factory cannot describe is reported and gets none, so that a dialog still opens.
engine::SceneObject* PlaceDescription(
    const ::Zavel::Common::Network::Http::Protocol::Data::StageData::StageChallengeData& challenge,
    DescriptionKind kind, engine::SceneObject& parent,
    std::optional<engine::Vec2> edge = std::nullopt);

}  // namespace Zavel::Scenes::Game::UI

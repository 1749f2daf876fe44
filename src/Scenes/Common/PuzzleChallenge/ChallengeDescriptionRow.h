#pragma once

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Common::PuzzleChallenge {

// Lays a challenge description out as one centred row sized to its content, so that a star
// icon put in front of the text stands left of it.
void ArrangeDescriptionRow(engine::SceneObject& description);

}  // namespace Zavel::Scenes::Common::PuzzleChallenge

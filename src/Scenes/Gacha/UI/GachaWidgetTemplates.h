#pragma once

#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Gacha::UI {

class GachaPlayButton;
class GachaTicketCountPanel;

// The play button and the ticket line as the main view and both result screens show them.
GachaPlayButton* BuildGachaPlayButton(engine::SceneObject& parent, const char* name,
                                      engine::Vec2 at, engine::Vec2 size, bool isPlayMore);
GachaTicketCountPanel* BuildGachaTicketCountPanel(engine::SceneObject& parent, const char* name,
                                                  engine::Vec2 at, bool withMoveButton);

}  // namespace Zavel::Scenes::Gacha::UI

#pragma once

#include <string>

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Game::GameManagerTemplate {

// The single play's manager with its real parts: the board (drawn), effects with their
// templates, the fixed animations, score, field force, HUD, touch, coins, sound, record, the
// deck's skills and the tutorial advices, on the tuning of content/game and content/board, and
// the mode policy of the play's road with its request states.
inline const std::string Path = "InBuild/Scenes/Game/GameManagerSingle";
// The room play's manager on the same parts.
inline const std::string MultiPath = "InBuild/Scenes/Game/GameManagerMulti";

void Register(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Game::GameManagerTemplate

#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Friend {

// The friend screens' downloaded templates (the friend dialog, the friend list screen), built
// in code under their asset paths.
void RegisterFriendTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Friend

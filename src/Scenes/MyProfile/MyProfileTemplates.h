#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::MyProfile {

// The profile scene's downloaded templates (the frame and the profile page), built in code
// under their asset paths.
void RegisterMyProfileTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::MyProfile

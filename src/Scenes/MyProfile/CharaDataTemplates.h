#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::MyProfile {

// The character data page and its details popup, built in code under their asset paths.
void RegisterCharaDataTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::MyProfile

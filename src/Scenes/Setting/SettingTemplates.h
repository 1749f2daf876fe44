#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Setting {

// The settings scene's downloaded templates (the scene's view, its pages and the support
// dialog), built in code under their asset paths.
void RegisterSettingTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Setting

#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Setting {

// The settings pages' downloaded templates, built in code under their asset paths.
void RegisterSettingPageTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Setting

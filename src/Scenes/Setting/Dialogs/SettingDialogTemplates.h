#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Setting::Dialogs {

// The take-over dialogs of the settings, built in code.
void RegisterSettingDialogTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Setting::Dialogs

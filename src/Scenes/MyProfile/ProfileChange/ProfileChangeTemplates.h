#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

// The icon and title change popups, built in code in this project's placeholder look.
void RegisterProfileChangeTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::MyProfile::ProfileChange

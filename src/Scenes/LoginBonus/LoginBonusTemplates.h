#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::LoginBonus {

// The normal and beginner login-bonus popups' templates under their downloaded asset paths.
void RegisterLoginBonusTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::LoginBonus

#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::OtherProfile {

// The other player's profile popup, a downloaded template built in code under its asset path.
void RegisterOtherProfileTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::OtherProfile

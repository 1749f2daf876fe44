#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Footer {

// The footer's and the footer menu's downloadable templates, under their asset paths.
void RegisterFooterTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Footer

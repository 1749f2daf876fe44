#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Header {

// The header's and the button row's downloadable templates, under their asset paths.
void RegisterHeaderTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Header

#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::PresentBox {

// The present box popup's template under its downloaded asset path.
void RegisterPresentBoxTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::PresentBox

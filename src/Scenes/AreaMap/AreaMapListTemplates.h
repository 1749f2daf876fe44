#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::AreaMap {

// The area list popup and its two row templates, built in code under the popup's content path.
void RegisterAreaMapListTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::AreaMap

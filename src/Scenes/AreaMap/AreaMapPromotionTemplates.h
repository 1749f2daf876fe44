#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::AreaMap {

// The ranking class promotion popup and its row, built in code under the popup's content path.
void RegisterAreaMapPromotionTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::AreaMap

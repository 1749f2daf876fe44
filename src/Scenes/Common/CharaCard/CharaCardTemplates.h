#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::CharaCard {

// The large card and mascot views, the detail popup, the level-cap unlock's confirmation and
// the result effect, under their paths.
void RegisterCharaCardTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::CharaCard

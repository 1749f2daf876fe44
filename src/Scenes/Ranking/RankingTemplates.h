#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Ranking {

// The ranking screens' downloaded templates (the top view and the detail view), built in code under
// their asset paths.
void RegisterRankingTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Ranking

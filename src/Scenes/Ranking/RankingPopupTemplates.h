#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Ranking {

// The ranking popups' downloaded templates (rewards, option menu, notices), built in code
// under their asset paths.
void RegisterRankingPopupTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Ranking

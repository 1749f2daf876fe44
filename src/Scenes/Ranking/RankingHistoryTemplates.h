#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Ranking {

// The History and CharaHistory views' downloaded templates, built in code under their asset
// paths.
void RegisterRankingHistoryTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Ranking

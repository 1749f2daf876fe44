/*
 * Declares the call that registers both map clear popup templates.
 */
#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::StageMap {

void RegisterStageMapClearPopupTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::StageMap

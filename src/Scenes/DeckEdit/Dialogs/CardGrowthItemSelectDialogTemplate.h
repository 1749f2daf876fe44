#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::DeckEdit {

// The growth item-select dialog with its template selector, built in code under its asset path.
void RegisterCardGrowthItemSelectDialogTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::DeckEdit

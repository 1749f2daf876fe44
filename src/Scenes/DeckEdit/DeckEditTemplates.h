#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::DeckEdit {

// The deck edit's views, built in code under their asset paths.
void RegisterDeckEditTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::DeckEdit

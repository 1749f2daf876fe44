#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::DeckEdit {

// The deck edit's coloured background with its white screen, built under its catalogue path.
void RegisterDeckEditBackgroundTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::DeckEdit

#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::DeckEdit {

// The extra footer button, built under its catalogue path.
void RegisterExtraFooterButtonTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::DeckEdit

#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::DeckEdit {

// The card result effect popup, under its downloaded path.
void RegisterResultEffectPopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::DeckEdit

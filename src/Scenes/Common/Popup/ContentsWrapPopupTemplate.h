#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Popup {

// The wrapper's in-build template: a full-screen root over a dark background, which itself
// takes no touches.
void RegisterContentsWrapPopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Popup

#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Common::Dialog {

// Registers the dialog templates authored in code (the general dialog's frame, texts and
// four button places). The app controller calls it once at start-up.
void RegisterDialogTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Common::Dialog

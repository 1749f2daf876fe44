#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Dialog {

// The downloadable templates of the item, currency and toggle-grid dialogs, registered under
// their asset paths.
void RegisterSharedDialogTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Dialog

#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Dialog {

// The text input dialog's in-build template: title, explanation, a one-line field, decision on
// the right and cancel on the left.
inline constexpr const char* TextInputDialogTemplatePath =
    "InBuild/Scenes/Common/Dialog/TextInputDialog/UITemplates/TextInputDialog";
void RegisterTextInputDialogTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Dialog

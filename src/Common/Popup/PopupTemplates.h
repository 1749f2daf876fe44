#pragma once

#include <string_view>

#include "engine/core/object_template.h"

namespace Zavel::Common::Popup {

inline constexpr std::string_view PopupManagerTemplatePath = "InBuild/Common/Popup/PopupManager";

// Registers the popup manager's template: the process-wide popup canvas (reference screen
// 640 × 1136, sorting layer "Popup", in front of every scene canvas) with its raycaster.
void RegisterPopupTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Common::Popup

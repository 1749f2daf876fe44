#pragma once

#include <string_view>

#include "engine/core/object_template.h"

namespace Zavel::Common::Touch {

inline constexpr std::string_view TouchStopperTemplatePath = "InBuild/Common/Touch/TouchStopper";

// Registers the touch stopper's template: a canvas on the "TouchStopper" layer whose
// full-screen clear image catches every touch.
void RegisterTouchTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Common::Touch

#pragma once

#include <string_view>

#include "engine/core/object_template.h"

namespace Zavel::Common::Touch {

inline constexpr std::string_view TouchStopperTemplatePath = "InBuild/Common/Touch/TouchStopper";
inline constexpr std::string_view TouchEffectManagerTemplatePath =
    "InBuild/Common/Touch/TouchEffectManager";
inline constexpr std::string_view TouchEffectTemplatePath =
    "InBuild/Common/Touch/TouchEffect/UITemplates/UITouchEffect";

// Registers the touch stopper's template (a canvas on the "TouchStopper" layer whose
// full-screen clear image catches every touch), the touch-effect manager's (its own overlay
// canvas over every other overlay, taking no touch) and the tap effect's.
void RegisterTouchTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Common::Touch

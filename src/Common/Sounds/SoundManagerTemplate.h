#pragma once

#include <string_view>

#include "engine/core/object_template.h"

namespace Zavel::Common::Sounds {

inline constexpr std::string_view SoundManagerTemplatePath = "InBuild/Common/Sounds/SoundManager";

// Registers the sound manager's template: one object holding the manager and its effect, music
// and voice sources.
void RegisterSoundManagerTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Common::Sounds

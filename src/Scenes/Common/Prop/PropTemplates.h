#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Prop {

// The prop detail popup's downloadable template and the picture template it makes inside.
inline constexpr const char* PropImageTemplatePath = "Scenes/Common/Prop/UITemplates/UIPropImage";
void RegisterPropTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Prop

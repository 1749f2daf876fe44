#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Introduction {

// The first-run introduction's in-build popup templates, under their paths.
void RegisterIntroductionPopupTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Introduction

#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::PuzzleSetup::SupportSelect {

// The support select popup's downloaded template, built in code under its asset path.
void RegisterSupportSelectPopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::PuzzleSetup::SupportSelect

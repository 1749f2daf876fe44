#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::PlayResultDetails {

// The play result details popup's downloaded template, built in code under its asset path.
void RegisterPlayResultDetailsTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::PlayResultDetails

#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Collection {

// The collection's templates built in code under their content paths: the chara-card menu
// with its carousel items and large picture, and the footer with its switch clips.
void RegisterCollectionTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Collection

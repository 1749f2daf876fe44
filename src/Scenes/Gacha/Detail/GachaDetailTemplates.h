#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Gacha::Detail {

// The detail page in the placeholder look, under its downloadable asset path: its eight
// blocks, the rows of its tables and the rarity stars.
void RegisterGachaDetailTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Gacha::Detail

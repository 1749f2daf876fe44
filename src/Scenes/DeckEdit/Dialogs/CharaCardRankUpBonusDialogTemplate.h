#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::DeckEdit {

// The rank-up bonus dialog with its hidden common text and rank row, built in code under its
// asset path.
void RegisterCharaCardRankUpBonusDialogTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::DeckEdit

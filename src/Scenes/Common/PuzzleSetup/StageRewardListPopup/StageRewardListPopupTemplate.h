#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup {

// The reward list popup's downloaded template, built in code under its asset path.
void RegisterStageRewardListPopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup

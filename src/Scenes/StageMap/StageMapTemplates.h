#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::StageMap {

// The stage map's templates built in code under their content paths: the stages of each kind
// for both modes, the road line, the mascot, the frame, the info, star reward and map clear popups,
// the store review popup it opens, and the stage position list (where each stage stands on its
// road) and background of each of the local server's maps.
void RegisterStageMapTemplates(engine::TemplateRegistry& templates);

// How far above a stage's place the mascot stands, where the stage's template puts it there.
inline constexpr float kStageCenterFuboHeight = 70;
// How far above a stage's top edge its unlock label stands, and how far while the mascot stands
// on the stage.
inline constexpr float kStageUnlockLabelHeight = 50;
inline constexpr float kStageUnlockOnFuboLabelHeight = 100;

}  // namespace Zavel::Scenes::StageMap

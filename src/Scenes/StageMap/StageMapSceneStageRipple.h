#pragma once

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::StageMap {

class StageMapStageRippleMaterial;

// A scene-card stage's tap: a circular ripple that holds its height for 1 s and falls to
// nothing in 0.5 s; the full ripple is back after it.
engine::Task PlayTapRipple(engine::Ref<StageMapStageRippleMaterial> ripple);

// A cleared scene-card stage's picture, for as long as the stage lives: still for 3 to 6 s, the
// full ripple fading in over 1 s to the template's power, held 1 to 2 s, and fading out over 1 s.
// A tap ripple holds the cycle still until the full ripple is back.
engine::Task PlayClearRandomRipple(engine::Ref<StageMapStageRippleMaterial> ripple);

}  // namespace Zavel::Scenes::StageMap

#pragma once

#include <string>

#include "Scenes/Common/Introduction/IntroductionCutLayout.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Introduction {

// The six in-build cut templates, built from the project's cut layouts: a picture whose parts
// fade in by the clip "IntroductionPartIn" (content/animation/introduction.anim), a tap
// indicator below it and a touch area over the whole screen.
void RegisterIntroductionTemplates(engine::TemplateRegistry& templates);

// One cut's tree, as its template builds it from `layout`.
engine::SceneObject* BuildIntroductionCut(std::string name, const CutLayout& layout,
                                          engine::SceneObject& parent);

}  // namespace Zavel::Scenes::Common::Introduction

#pragma once

#include "engine/core/object_template.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PlayerLvUp {

// The level-up popup in the project's placeholder art, with its two timelines.
engine::SceneObject* BuildPlayerLvUpPopup(engine::SceneObject& parent);
void RegisterPlayerLvUpTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::PlayerLvUp

#pragma once

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Friend {

// The friend list screen: the title, the four tabs with the request badge, and the four
// panels with their row templates.
engine::SceneObject* BuildFriendList(engine::SceneObject& parent);

}  // namespace Zavel::Scenes::Friend

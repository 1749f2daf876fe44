#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game {

// The renderers the game's objects move in drawing order together: sprites, and the effect
// renderers (lines, particles, meshes, world text).
std::vector<engine::Ref<engine::Component>> FindRenderers(engine::SceneObject& root,
                                                          bool includeInactive);
// Nothing for a component that is not one of them.
int RendererSortingOrder(engine::Component& renderer);
void SetRendererSortingOrder(engine::Component& renderer, int order);
// Throws engine::RenderError for an unknown layer.
void SetRendererSortingLayer(engine::Component& renderer, int layerId);

}  // namespace Zavel::Scenes::Game

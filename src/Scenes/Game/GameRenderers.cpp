/*
 * Gives sprite and effect renderers one common interface for drawing order, by finding out a
 * component's real type at the moment of the call.
 */
#include "Scenes/Game/GameRenderers.h"

#include "engine/effects/effect_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Scenes::Game {
namespace {

// Calls f with the concrete type, so f must compile for both; for another component f is not
// called.
template <class F>
void WithRenderer(engine::Component& renderer, F&& f) {
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&renderer)) {
        f(*sprite);
    } else if (auto* effect = dynamic_cast<engine::EffectRenderer*>(&renderer)) {
        f(*effect);
    }
}

}  // namespace

// Sprites come first and effect renderers after them, so the result does not follow the
// hierarchy's order.
std::vector<engine::Ref<engine::Component>> FindRenderers(engine::SceneObject& root,
                                                          bool includeInactive) {
    std::vector<engine::Ref<engine::Component>> found;
    for (auto* r : root.GetComponentsInChildren<engine::SpriteRenderer>(includeInactive)) {
        found.emplace_back(r);
    }
    for (auto* r : root.GetComponentsInChildren<engine::EffectRenderer>(includeInactive)) {
        found.emplace_back(r);
    }
    return found;
}

int RendererSortingOrder(engine::Component& renderer) {
    // Stays 0 for another component, which a caller cannot tell from a real order of 0.
    int order = 0;
    WithRenderer(renderer, [&](auto& r) { order = r.SortingOrder(); });
    return order;
}

void SetRendererSortingOrder(engine::Component& renderer, int order) {
    WithRenderer(renderer, [&](auto& r) { r.SetSortingOrder(order); });
}

void SetRendererSortingLayer(engine::Component& renderer, int layerId) {
    WithRenderer(renderer, [&](auto& r) { r.SetSortingLayerId(layerId); });
}

}  // namespace Zavel::Scenes::Game

/*
 * Works on two lists that run in parallel: the renderers found under the object and the order each
 * had when recorded. InitTemplateProperty has to fill them first, as the setters do nothing on
 * empty lists.
 */
#include "Scenes/Game/GameSortingObjectBase.h"

#include "Scenes/Game/GameRenderers.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game {

void GameSortingObjectBase::InitTemplateProperty() {
    renderers = FindRenderers(Owner(), true);
    // The renderer list is replaced whole, so old orders must go too or the indexes would no
    // longer match.
    sortingOrders.clear();
    for (auto& renderer : renderers) {
        sortingOrders.push_back(RendererSortingOrder(*renderer.Get()));
    }
}

engine::Transform& GameSortingObjectBase::Trans() const {
    return Owner().GetTransform();
}

void GameSortingObjectBase::SetSortingOrder(int baseOrder) {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (engine::Component* r = renderers[i].Get()) {
            // Adds to the recorded order, not the current one, so repeated calls don't pile up:
            // template order 3 with base 200 gives 203 each time.
            Game::SetRendererSortingOrder(*r, baseOrder + sortingOrders[i]);
        }
    }
}

bool GameSortingObjectBase::SetRendererSortingOrder(const engine::Component& renderer,
                                                    int baseOrder) {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (engine::Component* r = renderers[i].Get(); r == &renderer) {
            Game::SetRendererSortingOrder(*r, baseOrder + sortingOrders[i]);
            return true;
        }
    }
    return false;
}

void GameSortingObjectBase::SetRendererEnable(bool enable) {
    for (auto& renderer : renderers) {
        if (engine::Component* r = renderer.Get()) {
            r->SetEnabled(enable);
        }
    }
}

void GameSortingObjectBase::OnCloned(const engine::CloneMap& map) {
    // Replaced in place, which keeps each renderer at the index of its order.
    for (auto& renderer : renderers) {
        renderer = map.Remap(renderer);
    }
}

}  // namespace Zavel::Scenes::Game

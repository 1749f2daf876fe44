#include "Scenes/Game/GameSortingObjectBase.h"

#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/effects/effect_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Scenes::Game {
namespace {

template <class F>
void WithOrder(engine::Component& renderer, F&& f) {
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&renderer)) {
        f(*sprite);
    } else if (auto* effect = dynamic_cast<engine::EffectRenderer*>(&renderer)) {
        f(*effect);
    }
}

}  // namespace

void GameSortingObjectBase::InitTemplateProperty() {
    renderers.clear();
    sortingOrders.clear();
    auto add = [&](auto* renderer) {
        renderers.emplace_back(renderer);
        sortingOrders.push_back(renderer->SortingOrder());
    };
    for (auto* r : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        add(r);
    }
    for (auto* r : Owner().GetComponentsInChildren<engine::EffectRenderer>(true)) {
        add(r);
    }
}

engine::Transform& GameSortingObjectBase::Trans() const {
    return Owner().GetTransform();
}

void GameSortingObjectBase::SetSortingOrder(int baseOrder) {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (engine::Component* r = renderers[i].Get()) {
            WithOrder(*r, [&](auto& renderer) {
                renderer.SetSortingOrder(baseOrder + sortingOrders[i]);
            });
        }
    }
}

bool GameSortingObjectBase::SetRendererSortingOrder(const engine::Component& renderer,
                                                    int baseOrder) {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (engine::Component* r = renderers[i].Get(); r == &renderer) {
            WithOrder(*r,
                      [&](auto& found) { found.SetSortingOrder(baseOrder + sortingOrders[i]); });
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
    for (auto& renderer : renderers) {
        renderer = map.Remap(renderer);
    }
}

}  // namespace Zavel::Scenes::Game

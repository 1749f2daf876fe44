/*
 * Gives chosen renderers a drawing order of their own and ties the animator and the renderers to
 * movie mode. The base class applies its order first and the chosen renderers are set after it, so
 * theirs is the one that stays.
 */
#include "Scenes/Game/Effect/EffectBossEntry.h"

#include "engine/core/clone_map.h"

namespace Zavel::Scenes::Game::Effect {

void EffectBossEntry::SetFront(BaseSortingOrder order, std::vector<engine::Component*> renderers) {
    frontSortingOrder = order;
    frontRenderers.assign(renderers.begin(), renderers.end());
}

void EffectBossEntry::SetEffectBaseSortingOrder(BaseSortingOrder order, int index) {
    EffectAnimator::SetEffectBaseSortingOrder(order, index);
    const int front = GetEffectBaseSortingOrder(frontSortingOrder);
    for (const auto& renderer : frontRenderers) {
        if (const engine::Component* r = renderer.Get()) {
            SetRendererSortingOrder(*r, front);
        }
    }
}

void EffectBossEntry::SetMovie(bool movie) {
    EffectAnimator::SetMovie(movie);
    if (engine::Animator* a = GetAnimator()) {
        // Leaving a movie must not restart an animator that is still paused, so both states
        // decide.
        a->SetEnabled(!movie && !IsPause());
    }
    SetRendererEnable(!movie);
}

void EffectBossEntry::OnCloned(const engine::CloneMap& map) {
    EffectAnimator::OnCloned(map);
    for (auto& renderer : frontRenderers) {
        renderer = map.Remap(renderer);
    }
}

}  // namespace Zavel::Scenes::Game::Effect

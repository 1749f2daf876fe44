#pragma once

#include <vector>

#include "Scenes/Game/Effect/EffectKinds.h"

namespace Zavel::Scenes::Game::Effect {

// The warning before a boss enters: part of it drawn on a layer of its own, hidden and stopped
// while a skill movie plays.
class EffectBossEntry : public EffectAnimator {
public:
    // Template data: the layer of the front renderers, and those renderers (under the effect).
    void SetFront(BaseSortingOrder order, std::vector<engine::Component*> renderers);
    void SetEffectBaseSortingOrder(BaseSortingOrder order, int index = 0) override;
    void SetMovie(bool movie) override;

protected:
    bool isUpdateTimer() const override { return !IsPause() && !IsMovie(); }
    void OnCloned(const engine::CloneMap& map) override;

private:
    BaseSortingOrder frontSortingOrder = BaseSortingOrder::UIFront;
    std::vector<engine::Ref<engine::Component>> frontRenderers;
};

}  // namespace Zavel::Scenes::Game::Effect

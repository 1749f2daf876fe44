#pragma once

#include <optional>
#include <vector>

#include "Scenes/Game/Effect/EffectPool.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game::Effect {

// A scene component owning one effect pool per kind (the index into its templates). It sits at
// the world origin, so an effect's local position is its world position; its owner steps it.
class EffectManagerBase : public engine::Component {
public:
    EffectManagerBase() = default;
    // A copy takes the templates; it builds its own pools in Init.
    EffectManagerBase(const EffectManagerBase& other)
        : engine::Component(other), effectTemplates(other.effectTemplates) {}

    // Scene data: the templates, one per kind, already carrying their cached parts.
    void SetTemplates(std::vector<const EffectObject*> templates) {
        effectTemplates = std::move(templates);
    }
    // Builds the pools once.
    virtual void Init();
    bool IsInit() const { return poolManager.has_value(); }
    void UpdateState(float dt);
    void SetPause(bool pause);
    bool IsPause() const { return isPause; }
    void SetMovie(bool movie);
    EffectPoolManager& Pools() { return *poolManager; }

protected:
    int TemplateNum() const { return static_cast<int>(effectTemplates.size()); }
    // None before the pools are built.
    EffectObject* create(int index);
    EffectObject* create(int index, engine::Vec3 pos);
    void release(int index, EffectObject* effect) {
        if (poolManager) {
            poolManager->Release(index, effect);
        }
    }
    void releaseAll(int index) {
        if (poolManager) {
            poolManager->ReleaseAll(index);
        }
    }
    void OnDestroy() override;

private:
    std::vector<const EffectObject*> effectTemplates;
    std::optional<EffectPoolManager> poolManager;
    bool isPause = false;
};

}  // namespace Zavel::Scenes::Game::Effect

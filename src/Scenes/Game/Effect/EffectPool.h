#pragma once

#include <memory>
#include <vector>

#include "Scenes/Game/Effect/EffectObject.h"
#include "Scenes/Game/Utility/NodePoolVariable.h"

namespace Zavel::Scenes::Game::Effect {

// The instances of one effect template; the active ones in creation order.
class EffectPool {
public:
    // The root "<template name>_Pool" under `parent`, room for the template's max.
    EffectPool(const EffectObject& effectTemplate, engine::SceneObject* parent);
    EffectObject* Create();
    // Nothing for an effect no longer listed.
    void Release(EffectObject* effect);
    void ReleaseAll();
    // Steps every listed effect once; those whose time is up end and leave the list.
    void Update(float dt);
    void SetPause(bool pause);
    void SetMovie(bool movie);
    void Final();
    int ObjectCount() const { return static_cast<int>(objectList.size()); }
    const std::vector<EffectObject*>& Objects() const { return objectList; }
    const NodePoolVariable<EffectObject>& Pool() const { return pool; }

private:
    NodePoolVariable<EffectObject> pool;
    std::vector<EffectObject*> objectList;
};

// One pool per template, stepped in template order.
class EffectPoolManager {
public:
    EffectPoolManager(const std::vector<const EffectObject*>& effectTemplates,
                      engine::SceneObject* parent);
    EffectPoolManager(const EffectPoolManager&) = delete;
    int PoolNum() const { return static_cast<int>(pools.size()); }
    EffectObject* Create(int index) { return pools.at(static_cast<std::size_t>(index))->Create(); }
    void Release(int index, EffectObject* effect) {
        pools.at(static_cast<std::size_t>(index))->Release(effect);
    }
    void ReleaseAll(int index) { pools.at(static_cast<std::size_t>(index))->ReleaseAll(); }
    EffectPool& Pool(int index) { return *pools.at(static_cast<std::size_t>(index)); }
    void Update(float dt);
    void SetPause(bool pause);
    void SetMovie(bool movie);
    void Final();

private:
    std::vector<std::unique_ptr<EffectPool>> pools;
};

}  // namespace Zavel::Scenes::Game::Effect

/*
 * Hands out effect instances from one node pool per template and tracks the ones in use in
 * objectList, which drives stepping, pausing and release. Create appends to that list; Release,
 * ReleaseAll and Final take effects off it. The manager forwards to its pools in template order,
 * so a template's position in the constructor's vector is the index callers pass to Create and
 * Release.
 */
#include "Scenes/Game/Effect/EffectPool.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Effect {

EffectPool::EffectPool(const EffectObject& effectTemplate, engine::SceneObject* parent) {
    pool.Init(parent, effectTemplate.Owner(), effectTemplate.Max(),
              effectTemplate.Owner().Name() + "_Pool");
    // The lower bound of 1 keeps a negative max from turning into a huge std::size_t in the cast.
    objectList.reserve(static_cast<std::size_t>(std::max(effectTemplate.Max(), 1)));
}

EffectObject* EffectPool::Create() {
    EffectObject* effect = pool.CreateObject();
    if (effect) {
        effect->Init();
        objectList.push_back(effect);
    }
    return effect;
}

void EffectPool::Release(EffectObject* effect) {
    // Looking the effect up first makes a second release harmless, as when EndCallback releases
    // its own effect and Update then releases it again.
    auto found = std::find(objectList.begin(), objectList.end(), effect);
    if (found != objectList.end()) {
        objectList.erase(found);
        pool.ReleaseObject(effect);
    }
}

void EffectPool::ReleaseAll() {
    // Calling Release here would erase from the list while the loop walks it, so the list is
    // cleared afterwards.
    for (EffectObject* effect : objectList) {
        pool.ReleaseObject(effect);
    }
    objectList.clear();
}

void EffectPool::Update(float dt) {
    // Indexed: an effect's step or end may create effects, which join the list's end.
    for (std::size_t i = 0; i < objectList.size();) {
        EffectObject* effect = objectList[i];
        effect->UpdateProc(dt);
        if (effect->IsEndTime()) {
            effect->EndCallback();
            // The index stays put, because erasing moves the next effect into this slot: if B of
            // A, B, C ends at i = 1, C is stepped next at i = 1.
            Release(effect);
        } else {
            ++i;
        }
    }
}

void EffectPool::SetPause(bool pause) {
    for (EffectObject* effect : objectList) {
        effect->SetPause(pause);
    }
}

void EffectPool::SetMovie(bool movie) {
    for (EffectObject* effect : objectList) {
        effect->SetMovie(movie);
    }
}

void EffectPool::Final() {
    // The instances may already be gone with the manager's tree: the pool destroys them anyway.
    objectList.clear();
    pool.Final();
}

EffectPoolManager::EffectPoolManager(const std::vector<const EffectObject*>& effectTemplates,
                                     engine::SceneObject* parent) {
    pools.reserve(effectTemplates.size());
    for (const EffectObject* effectTemplate : effectTemplates) {
        // Each template pointer is dereferenced here, so the vector must hold no null.
        pools.push_back(std::make_unique<EffectPool>(*effectTemplate, parent));
    }
}

void EffectPoolManager::Update(float dt) {
    for (auto& pool : pools) {
        pool->Update(dt);
    }
}

void EffectPoolManager::SetPause(bool pause) {
    for (auto& pool : pools) {
        pool->SetPause(pause);
    }
}

void EffectPoolManager::SetMovie(bool movie) {
    for (auto& pool : pools) {
        pool->SetMovie(movie);
    }
}

void EffectPoolManager::Final() {
    for (auto& pool : pools) {
        pool->Final();
    }
}

}  // namespace Zavel::Scenes::Game::Effect

#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {

// Where a flying mini block bound for this block aims: the block's own flying mini block while
// that one is still on its way, else the block, so mini blocks chase each other down a chain.
class BlockMiniInfo {
public:
    void Init(engine::SceneObject* block) {
        blockObject = block;
        flying = nullptr;
    }
    // The mini block this block sent off.
    void SetEffect(engine::SceneObject* effect) { flying = effect; }
    engine::SceneObject* Effect() const { return flying.Get(); }
    // The flying mini block while it flies, else the block; null once the block is gone.
    const engine::Transform* DestTrans() const {
        if (const engine::SceneObject* f = flying.Get(); f && f->ActiveInHierarchy()) {
            return &f->GetTransform();
        }
        const engine::SceneObject* b = blockObject.Get();
        return b ? &b->GetTransform() : nullptr;
    }
    // The flight is over: the block is aimed at as itself again.
    void ResetParam() { flying = nullptr; }

private:
    engine::Ref<engine::SceneObject> blockObject;
    engine::Ref<engine::SceneObject> flying;
};

}  // namespace Zavel::Scenes::Game::Blocks

#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

namespace Zavel::Scenes::Game::Effect {
class EffectBlockSprite;
}

namespace Zavel::Scenes::Game::Blocks {

class BlockObject;

// The flight of a deleted block's mini block: to the next block of its chain, or, for a tapped
// block, to a HUD point. Also where a mini block bound for this block aims: the block's own
// flying mini block while that one is on its way, else the block, so mini blocks chase each
// other down a chain.
class BlockMiniInfo {
public:
    enum class MiniType : int { None = 0, Chain = 1, Tap = 2 };
    static constexpr float TapScale = 0.375f;

    void Init(engine::SceneObject* block) {
        blockObject = block;
        ResetParam();
    }
    void ResetParam();
    // A chain flight to the next block, or a tap flight to a point.
    void SetParam(BlockObject& block, float scale, int sortingOrder, float moveTime);
    void SetParam(engine::Vec3 destPos, int sortingOrder, float moveTime);
    // Sends the effect off with the block's picture and spends the flight; a chain flight keeps
    // the effect as this block's flying mini block, to be aimed at until it lands.
    void StartEffect(engine::SpritePtr sprite, Effect::EffectBlockSprite& effect);

    bool IsEnable() const { return miniType != MiniType::None; }
    MiniType Type() const { return miniType; }
    engine::Vec3 DestPos() const { return destPos; }
    BlockObject* DestBlock() const { return destBlock; }
    int SortingOrder() const { return sortingOrder; }
    float MoveTime() const { return moveTime; }
    float Scale() const { return scale; }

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

private:
    engine::Ref<engine::SceneObject> blockObject;
    MiniType miniType = MiniType::None;
    engine::Vec3 destPos;
    // Blocks are pooled for the whole play, so the next block outlives the flight record.
    BlockObject* destBlock = nullptr;
    int sortingOrder = 0;
    float moveTime = 0.0f;
    float scale = 1.0f;
    engine::Ref<engine::SceneObject> flying;
};

}  // namespace Zavel::Scenes::Game::Blocks

/*
 * Fills in and launches the flight record of a deleted block. SetParam prepares a chain or a tap
 * flight; StartEffect passes picture, order, rotation and scale to the effect, starts the move and
 * spends the record, so one SetParam gives at most one flight.
 */
#include "Scenes/Game/Blocks/BlockMiniInfo.h"

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Effect/EffectBlockSprite.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockMiniInfo::ResetParam() {
    miniType = MiniType::None;
    sortingOrder = 0;
    destPos = {};
    destBlock = nullptr;
    moveTime = 0.0f;
    scale = 1.0f;
    flying = nullptr;
}

void BlockMiniInfo::SetParam(BlockObject& block, float scale, int sortingOrder, float moveTime) {
    miniType = MiniType::Chain;
    destPos = {};
    destBlock = &block;
    this->sortingOrder = sortingOrder;
    this->moveTime = moveTime;
    this->scale = scale;
    // Drops any earlier flight, so DestTrans answers with the block itself until StartEffect runs.
    flying = nullptr;
}

void BlockMiniInfo::SetParam(engine::Vec3 destPos, int sortingOrder, float moveTime) {
    miniType = MiniType::Tap;
    this->destPos = destPos;
    destBlock = nullptr;
    this->sortingOrder = sortingOrder;
    this->moveTime = moveTime;
    scale = TapScale;
    flying = nullptr;
}

void BlockMiniInfo::StartEffect(engine::SpritePtr sprite, Effect::EffectBlockSprite& effect) {
    if (!IsEnable()) {
        return;
    }
    effect.SetSprite(std::move(sprite));
    effect.SetEffectBaseSortingOrder(Effect::EffectObject::BaseSortingOrder::UIFront, sortingOrder);
    // The mini block leaves with the block's tilt; if the block is gone, the effect keeps its own
    // rotation.
    if (const engine::SceneObject* block = blockObject.Get()) {
        effect.Trans().SetLocalRotation(block->GetTransform().LocalRotation());
    }
    effect.Trans().SetLocalScale({scale, scale, scale});
    if (miniType == MiniType::Tap) {
        effect.StartMove(destPos, moveTime);
        ResetParam();
        return;
    }
    if (miniType == MiniType::Chain && destBlock) {
        // Hands over the next block's record, not a point, because that block's own mini block may
        // be the thing to aim at.
        effect.StartMove(destBlock->MiniInfo(), moveTime);
        destBlock = nullptr;
        flying = &effect.Owner();
        // Spent: a pooled block that comes back must not send this flight a second time.
        miniType = MiniType::None;
    }
}

}  // namespace Zavel::Scenes::Game::Blocks

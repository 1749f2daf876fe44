/*
 * Computes a block's scale from its size and derives the touch radius and adjacent distance from
 * the scale in effect. Init and UpdateParam must both run before SetScale, since the parameter
 * objects are kept as pointers and have to outlive their use here. SetScale applies the target at
 * once or leaves it to UpdateScale.
 */
#include "Scenes/Game/Blocks/BlockScale.h"

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockScale::UpdateParam(const BlockTypeParam& param) {
    blockTypeParam = &param;
    baseTouchRadius = blockBaseParam->TouchRadiusNormal();
    baseAdjacentDistance = param.AdjacentDistance();
}

float BlockScale::CalcSizeScale(int size) const {
    return blockTypeParam->Scale() *
           blockBaseParam->GetSizeScale(blockTypeParam->SizeScaleIndex(), size);
}

void BlockScale::SetScale(int size, bool scaleWait) {
    destScale = CalcSizeScale(size);
    adjacentDistanceCorrect = blockBaseParam->GetAdjacentDistanceCorrect(size);
    // A size change drops a Center base chosen while the Center was selected.
    baseAdjacentDistance = blockTypeParam->AdjacentDistance();
    // Runs even when the scale has to wait: the new correction counts at once, still multiplied by
    // the old localScale.
    updateAdjacentDistance();
    if (scaleWait) {
        scaleWaitTimer = blockBaseParam->ScaleTimeWait();
    } else {
        updateDestScale();
    }
}

bool BlockScale::UpdateScale(float dt) {
    if (scaleWaitTimer > 0.0f) {
        scaleWaitTimer -= dt;
        // The step that uses up the wait falls through and applies the scale in the same call.
        if (scaleWaitTimer > 0.0f) {
            return false;
        }
    }
    updateDestScale();
    return true;
}

void BlockScale::UpdateTouchRadius(bool isSelect) {
    baseTouchRadius =
        isSelect ? blockBaseParam->TouchRadiusSelect() : blockBaseParam->TouchRadiusNormal();
    updateTouchRadius();
}

void BlockScale::UpdateAdjacentDistance(bool selectCenter) {
    baseAdjacentDistance = selectCenter ? blockTypeParam->AdjacentDistanceCenter()
                                        : blockTypeParam->AdjacentDistance();
    updateAdjacentDistance();
}

void BlockScale::updateDestScale() {
    localScale = destScale;
    Owner().GetTransform().SetLocalScale({destScale, destScale, destScale});
    // Ends any pending wait, so an immediate SetScale overrides a delayed one.
    scaleWaitTimer = 0.0f;
    updateTouchRadius();
    updateAdjacentDistance();
}

void BlockScale::updateTouchRadius() {
    // For example, base 50, type factor 1.2 and scale 2 give a radius of 120.
    touchRadius = baseTouchRadius * blockTypeParam->TouchRadiusScale() * localScale;
}

void BlockScale::updateAdjacentDistance() {
    adjacentDistance = baseAdjacentDistance * localScale * adjacentDistanceCorrect;
}

}  // namespace Zavel::Scenes::Game::Blocks

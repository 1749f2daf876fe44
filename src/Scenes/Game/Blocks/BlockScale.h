#pragma once

#include "Scenes/Game/Blocks/BlockBaseParam.h"
#include "Scenes/Game/Blocks/BlockTypeParam.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game::Blocks {

// Turns a block's size into its uniform local scale, after an optional wait, and keeps its
// touch radius and adjacent distance in step with it.
class BlockScale : public engine::Component {
public:
    void Init(const BlockBaseParam& param) { blockBaseParam = &param; }
    void UpdateParam(const BlockTypeParam& param);
    float CalcSizeScale(int size) const;
    void SetScale(int size, bool scaleWait);
    // False while the wait still runs; then applies the target scale.
    bool UpdateScale(float dt);
    bool IsScaleWait() const { return scaleWaitTimer > 0.0f; }
    void UpdateTouchRadius(bool isSelect);
    void UpdateAdjacentDistance(bool selectCenter);

    float DestScale() const { return destScale; }
    float LocalScale() const { return localScale; }
    float TouchRadius() const { return touchRadius; }
    float AdjacentDistance() const { return adjacentDistance; }

private:
    void updateDestScale();
    void updateTouchRadius();
    void updateAdjacentDistance();

    const BlockBaseParam* blockBaseParam = nullptr;
    const BlockTypeParam* blockTypeParam = nullptr;
    float scaleWaitTimer = 0.0f;
    float localScale = 1.0f;
    float destScale = 1.0f;
    float baseTouchRadius = 0.0f;
    float touchRadius = 0.0f;
    float baseAdjacentDistance = 0.0f;
    float adjacentDistance = 0.0f;
    float adjacentDistanceCorrect = 1.0f;
};

}  // namespace Zavel::Scenes::Game::Blocks

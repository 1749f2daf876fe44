#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/material.h"

namespace Zavel::Scenes::Game::Blocks {

// One pooled object of the chain line: a point on a block or a segment between two.
class BlockLineObjectBase : public engine::Component {
public:
    virtual void SetPosition(engine::Vec2 prevPos, engine::Vec2 newPos) = 0;
    virtual void SetSortingOrder(int sortingOrder) = 0;
    virtual int SortingOrder() const = 0;
    virtual engine::MaterialPtr GetMaterial() const = 0;
    virtual void SetMaterial(engine::MaterialPtr material) = 0;
};

}  // namespace Zavel::Scenes::Game::Blocks

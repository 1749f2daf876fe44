/*
 * Places four walls around a big block, symmetrically about their local origin, from the current
 * size of the block's collider. SetWalls has to supply the transforms and rates first; UpdateWall
 * then has to be called again whenever the collider changes size.
 */
#include "Scenes/Game/Blocks/BigBlockWall.h"

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "engine/core/transform.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

void SetWallX(engine::Transform* wall, float x) {
    if (wall) {
        // Only one axis is replaced, so a wall keeps its other coordinates.
        engine::Vec3 p = wall->LocalPosition();
        p.x = x;
        wall->SetLocalPosition(p);
    }
}

void SetWallY(engine::Transform* wall, float y) {
    if (wall) {
        engine::Vec3 p = wall->LocalPosition();
        p.y = y;
        wall->SetLocalPosition(p);
    }
}

}  // namespace

void BigBlockWall::SetWalls(const Walls& value, float heightRateValue, float widthRateValue) {
    walls = value;
    heightRate = heightRateValue;
    widthRate = widthRateValue;
}

void BigBlockWall::UpdateWall(const BlockObject* bigBlock) {
    if (!bigBlock) {
        return;
    }
    const float w = bigBlock->Physics().ColliderWidth();
    const float h = bigBlock->Physics().ColliderHeight();
    // With a width rate of 0.5, a collider 2 wide puts these walls at x = -1 and 1.
    SetWallX(walls.left, -w * widthRate);
    SetWallX(walls.right, w * widthRate);
    SetWallY(walls.top, h * heightRate);
    SetWallY(walls.under, -h * heightRate);
}

}  // namespace Zavel::Scenes::Game::Blocks

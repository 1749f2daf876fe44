/*
 * Draws the player's chain by turning selected blocks into pooled points and segments. Init must
 * fill both pools from the templates before a point is added. After that the pools move in step: n
 * points go with n - 1 segments, since the first block has no neighbour to join. AddPoint and
 * SubPoint change the end of the chain, Reset rebuilds it, and UpdateLines only moves the objects
 * already there.
 */
#include "Scenes/Game/Blocks/Line/BlockLineManager.h"

#include "Scenes/Game/Blocks/BlockObject.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

engine::Vec2 LocalPos(const BlockObject& block) {
    const engine::Vec3 p = block.Owner().GetTransform().LocalPosition();
    return {p.x, p.y};
}

}  // namespace

void BlockLineManager::Init(int max) {
    pointObjectPool.Init(&Owner(), *pointTemplate, max, "BlockPointPool");
    lineObjectPool.Init(&Owner(), *lineTemplate, max, "BlockLinePool");
}

void BlockLineManager::OnDestroy() {
    pointObjectPool.Final();
    lineObjectPool.Final();
}

// Applied when an object is added, so a changed skill order reaches objects already drawn only
// after a Reset.
int BlockLineManager::GetSortingOrder(int blockLineOrder) const {
    if (skillBaseSortingOrder == GameSortingOrder::InvalidOrder) {
        return blockLineOrder;
    }
    // The line sits in the skill's band as it sits above the selected blocks without one.
    constexpr int band = static_cast<int>(GameSortingOrder::BlockSelectBase) -
                         static_cast<int>(GameSortingOrder::BlockDefaultEnd) + 1;
    return blockLineOrder + static_cast<int>(skillBaseSortingOrder) - band;
}

// The index must be the current point count, because the pool appends while the index only looks
// up the previous point. Index 0 finds none and makes a point without a segment.
void BlockLineManager::AddPoint(const BlockObject& block, int newPointIndex) {
    const BlockLineObjectBase* prev = pointObjectPool.GetObject(newPointIndex - 1);
    engine::Vec2 prevPos{0, 0};
    if (prev) {
        const engine::Vec3 p = prev->Owner().GetTransform().LocalPosition();
        prevPos = {p.x, p.y};
    }
    const engine::Vec2 pos = LocalPos(block);
    pointObjectPool.AddObject(prevPos, pos,
                              GetSortingOrder(static_cast<int>(GameSortingOrder::BlockLinePoint)));
    if (prev) {
        lineObjectPool.AddObject(prevPos, pos,
                                 GetSortingOrder(static_cast<int>(GameSortingOrder::BlockLine)));
    }
}

// Taking back the first point leaves the line pool empty already, and its release then does
// nothing.
void BlockLineManager::SubPoint() {
    pointObjectPool.LastReleaseObject();
    lineObjectPool.LastReleaseObject();
}

void BlockLineManager::Clear() {
    pointObjectPool.ClearObject();
    lineObjectPool.ClearObject();
}

void BlockLineManager::Reset(const BlockList& blockList) {
    Clear();
    for (int i = 0; i < blockList.Count(); ++i) {
        AddPoint(*blockList.Item(i), i);
    }
}

void BlockLineManager::UpdateLines(const BlockList& blockList) {
    engine::Vec2 prev{0, 0};
    for (int i = 0; i < blockList.Count(); ++i) {
        const engine::Vec2 pos = LocalPos(*blockList.Item(i));
        pointObjectPool.UpdatePosition(i, prev, pos);
        if (i >= 1) {
            // Segment i - 1 joins blocks i - 1 and i, so block 0 moves no segment.
            lineObjectPool.UpdatePosition(i - 1, prev, pos);
        }
        prev = pos;
    }
}

void BlockLineManager::SetColor(bool isEnable) {
    pointObjectPool.SetColor(isEnable ? enableColor : disableColor);
    lineObjectPool.SetColor(isEnable ? enableColor : disableColor);
}

}  // namespace Zavel::Scenes::Game::Blocks

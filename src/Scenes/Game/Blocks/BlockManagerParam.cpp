/*
 * Answers two size lookups over the loaded settings: a big block's start height and the explosion
 * bonus a chain's size earns.
 */
#include "Scenes/Game/Blocks/BlockManagerParam.h"

#include "Scenes/Game/Blocks/BlockObject.h"
#include "engine/core/log.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Game::Blocks {

float BlockManagerParam::GetBigBlockStartPosY(int size) const {
    float posY = -1.0f;
    for (const auto& info : bigBlockStartInfos) {
        // The last match wins: entries of size 5 then 10 give the second's posY for size 12.
        if (info.size <= size) {
            posY = info.posY;
            engine::Log::Info(engine::Format("BigBlockStart:size={0}, pos={1}", size, posY));
        }
    }
    return posY;
}

int BlockManagerParam::GetExplosionBonusSize(const BlockObject& block, int size) const {
    if (const auto own = block.OwnExplosionBonusSize()) {
        return *own;
    }
    int reached = 0;
    for (const int threshold : explosionBonusSizes) {
        if (size < threshold) {
            break;
        }
        // With {5, 10, 20}, size 12 counts two and stops at 20.
        ++reached;
    }
    return reached;
}

}  // namespace Zavel::Scenes::Game::Blocks

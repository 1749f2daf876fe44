/*
 * Records a crash as one comparable number and answers the crash index from the recorder's own
 * thresholds, without a BlockEffectParam.
 */
#include "Scenes/Game/Blocks/BlockEffectRecorder.h"

#include "Scenes/Game/Blocks/BlockObject.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockEffectRecorder::DispCrash(const BlockObject& block) {
    const EEffect kind = block.TypeParam().EffectCrash();
    // CrashFew stands for the variants picked by size, so the block's index is recorded; another
    // kind is recorded as its enum number.
    add(ERequest::Crash, block,
        kind == EEffect::CrashFew ? block.CrashEffectIndex() : static_cast<int>(kind));
}

int BlockEffectRecorder::GetCrashEffectIndex(int chainSize) const {
    return BlockEffectParam::ThresholdIndex(crashThresholds, chainSize);
}

}  // namespace Zavel::Scenes::Game::Blocks

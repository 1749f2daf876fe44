#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scenes/StagecharaStage/DataPack/StagecharaBoardRecords.h"

namespace Zavel::Scenes::StagecharaStage::DataPack {

enum class AnimationType { massOpen = 0, massClear = 1, lineActive = 2 };

// One step of the after-play work: a mass to open or clear, or a line that became active.
struct StagecharaAnimationPack {
    AnimationType animationType;
    std::string massOrLineId;

    bool operator==(const StagecharaAnimationPack&) const = default;
};

using LineResVo = StagecharaBoardRecords::LineResVo;
// Every line listed under both of its masses, in the answer's order; inactive lines too.
using LineIndex = std::map<std::string, std::vector<const LineResVo*>, std::less<>>;

LineIndex BuildLineIndex(const StagecharaBoardRecords& board);

// The steps the answer asks for after a play, in the answer's order: each mass waiting for
// its clearing, then each of its neighbours over a line that is waiting to open (once per
// cleared neighbour) with that line. The states are read as the answer has them.
std::vector<StagecharaAnimationPack> BuildAnimationPacks(const StagecharaBoardRecords& board,
                                                         const LineIndex& lineIndex);

}  // namespace Zavel::Scenes::StagecharaStage::DataPack

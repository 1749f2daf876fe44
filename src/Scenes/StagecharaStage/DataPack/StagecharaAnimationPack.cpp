/*
 * Turns a board's records into the ordered steps that play after a puzzle. BuildLineIndex files
 * pointers to the board's lines under the masses they join, and BuildAnimationPacks walks the
 * masses and uses that index to reach their neighbours. The index points into board.lines, so the
 * records must outlive it and that vector must not grow or be replaced meanwhile.
 */
#include "Scenes/StagecharaStage/DataPack/StagecharaAnimationPack.h"

namespace Zavel::Scenes::StagecharaStage::DataPack {

LineIndex BuildLineIndex(const StagecharaBoardRecords& board) {
    LineIndex index;
    for (const LineResVo& line : board.lines) {
        index[line.massId1].push_back(&line);
        index[line.massId2].push_back(&line);
    }
    return index;
}

std::vector<StagecharaAnimationPack> BuildAnimationPacks(const StagecharaBoardRecords& board,
                                                         const LineIndex& lineIndex) {
    using Zavel::Common::Network::Http::Protocol::Data::MassStateType;
    std::vector<StagecharaAnimationPack> packs;
    for (const auto& mass : board.masses) {
        if (mass.stateType != MassStateType::waitClearAnimation) {
            continue;
        }
        // A mass without lines still gets its clearing. With A waiting to clear and line L leading
        // to B, which waits to open, the packs are massClear A, massOpen B, lineActive L.
        packs.push_back({AnimationType::massClear, mass.massId});
        const auto lines = lineIndex.find(mass.massId);
        if (lines == lineIndex.end()) {
            continue;
        }
        for (const LineResVo* line : lines->second) {
            const std::string& other = line->massId1 == mass.massId ? line->massId2 : line->massId1;
            const auto* neighbour = board.FindMass(other);
            // A line to a mass the board does not hold opens nothing.
            if (neighbour && neighbour->stateType == MassStateType::waitOpenAnimation) {
                packs.push_back({AnimationType::massOpen, neighbour->massId});
                packs.push_back({AnimationType::lineActive, line->lineId});
            }
        }
    }
    return packs;
}

}  // namespace Zavel::Scenes::StagecharaStage::DataPack

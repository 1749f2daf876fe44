#include "Scenes/Common/PuzzleSetup/PuzzleItemSelectStatusHolder.h"

#include <utility>

namespace Zavel::Scenes::Common::PuzzleSetup {

namespace {

struct Memory {
    PuzzleItemSelectStatusHolder::PuzzleType puzzleType =
        PuzzleItemSelectStatusHolder::PuzzleType::stagemap;
    std::optional<std::string> stagemapId;
    std::optional<std::vector<PuzzleItemSelectStatusHolder::PuzzleItem>> selectPuzzleItemIdList;
};

Memory& Stored() {
    static Memory memory;
    return memory;
}

}  // namespace

void PuzzleItemSelectStatusHolder::SetSelectPuzzleItemIdList(PuzzleType puzzleType,
                                                             const std::string& stagemapId,
                                                             std::vector<PuzzleItem> list) {
    Stored() = {puzzleType, stagemapId, std::move(list)};
}

std::optional<std::vector<PuzzleItemSelectStatusHolder::PuzzleItem>>
PuzzleItemSelectStatusHolder::GetSelectPuzzleItemIdList(PuzzleType puzzleType,
                                                        const std::string& stagemapId) {
    const Memory& memory = Stored();
    if (memory.puzzleType != puzzleType || memory.stagemapId != stagemapId) {
        return std::nullopt;
    }
    return memory.selectPuzzleItemIdList;
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup

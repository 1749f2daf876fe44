/*
 * Remembers one item list in a function-local static, together with the puzzle type and stage map
 * it was stored under. Each store replaces the whole record, so saving for a second stage map
 * forgets the first.
 */
#include "Scenes/Common/PuzzleSetup/PuzzleItemSelectStatusHolder.h"

#include <utility>

namespace Zavel::Scenes::Common::PuzzleSetup {

namespace {

struct ItemSelectMemory {
    PuzzleItemSelectStatusHolder::PuzzleType puzzleType =
        PuzzleItemSelectStatusHolder::PuzzleType::stagemap;
    // Empty until the first store. An empty optional equals no string, so an early lookup finds
    // nothing although puzzleType already holds a value.
    std::optional<std::string> stagemapId;
    std::optional<std::vector<PuzzleItemSelectStatusHolder::PuzzleItem>> selectPuzzleItemIdList;
};

ItemSelectMemory& storedItemSelect() {
    static ItemSelectMemory memory;
    return memory;
}

}  // namespace

void PuzzleItemSelectStatusHolder::SetSelectPuzzleItemIdList(PuzzleType puzzleType,
                                                             const std::string& stagemapId,
                                                             std::vector<PuzzleItem> list) {
    storedItemSelect() = {puzzleType, stagemapId, std::move(list)};
}

std::optional<std::vector<PuzzleItemSelectStatusHolder::PuzzleItem>>
PuzzleItemSelectStatusHolder::GetSelectPuzzleItemIdList(PuzzleType puzzleType,
                                                        const std::string& stagemapId) {
    const ItemSelectMemory& memory = storedItemSelect();
    if (memory.puzzleType != puzzleType || memory.stagemapId != stagemapId) {
        return std::nullopt;
    }
    // Returns a copy, and a stored empty list comes back as an empty list, not as nullopt.
    return memory.selectPuzzleItemIdList;
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup

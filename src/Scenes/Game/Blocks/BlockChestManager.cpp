/*
 * Hands out chests in list order, keeping a cursor on the current chest and a count of how often
 * it has been given. Init resets both and sizes the list, SetChestInfo fills it, and CheckEntry
 * then moves through it.
 */
#include "Scenes/Game/Blocks/BlockChestManager.h"

#include <algorithm>

namespace Zavel::Scenes::Game::Blocks {

void BlockChestManager::Init(int chestInfoNum, int entryNum) {
    // Clearing first makes resize build fresh entries instead of keeping old ones; the clamp keeps
    // a negative count from turning into a huge size.
    chestInfos.clear();
    chestInfos.resize(static_cast<std::size_t>(std::max(chestInfoNum, 0)));
    entryNumMax.Value(entryNum);
    chestIndex.Value(0);
    chestEntryNum.Value(0);
}

// The index must lie inside the count given to Init; it is not checked.
void BlockChestManager::SetChestInfo(int index, const GameChestInfo& chestInfo, int num) {
    auto& info = chestInfos[static_cast<std::size_t>(index)];
    info.gameChestInfo = chestInfo;
    info.num.Value(num);
}

void BlockChestManager::InitBonusGame(const std::vector<GameChestInfo>& chests, int chestNum,
                                      int entryNum) {
    const int count = static_cast<int>(chests.size());
    Init(count, entryNum);
    if (count == 0) {
        return;
    }
    // Seven chests over three entries give 3, 2 and 2.
    const int each = chestNum / count;
    for (int i = 0; i < count; ++i) {
        SetChestInfo(i, chests[static_cast<std::size_t>(i)],
                     each + (i == 0 ? chestNum % count : 0));
    }
}

const GameChestInfo* BlockChestManager::CheckEntry(int entryNum, float elapsedTime) {
    if (chestInfos.empty() || entryNum >= entryNumMax.Value()) {
        return nullptr;
    }
    const int index = chestIndex.Value();
    if (index >= static_cast<int>(chestInfos.size())) {
        return nullptr;
    }
    auto& chest = chestInfos[static_cast<std::size_t>(index)];
    // A chest that is not yet due also holds back those behind it, even if their own time has
    // come.
    if (elapsedTime < chest.gameChestInfo.EntryTime()) {
        return nullptr;
    }
    // Each chest returned is counted at once, so the caller should ask only when it can create
    // one. With a number of 2, the second call moves the cursor on but still returns this chest.
    chestEntryNum.Value(chestEntryNum.Value() + 1);
    if (chestEntryNum.Value() >= chest.num.Value()) {
        chestIndex.Value(index + 1);
        chestEntryNum.Value(0);
    }
    return &chest.gameChestInfo;
}

}  // namespace Zavel::Scenes::Game::Blocks

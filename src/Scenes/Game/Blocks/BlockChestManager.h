#pragma once

#include <vector>

#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/GameChestInfo.h"

namespace Zavel::Scenes::Game::Blocks {

// When the generator may bring a chest: in list order, each at its own play time and a set
// number of times, with a cap on chests present at once.
class BlockChestManager {
public:
    void Init(int chestInfoNum, int entryNumMax);
    void SetChestInfo(int index, const GameChestInfo& chestInfo, int num);
    // A bonus game's chests: the chest count shared evenly, the first taking the remainder. An
    // empty list gives no chests.
    void InitBonusGame(const std::vector<GameChestInfo>& chests, int chestNum, int entryNumMax);
    // The chest to create now, or none; entryNum is the chest blocks on the board.
    const GameChestInfo* CheckEntry(int entryNum, float elapsedTime);

    int ChestIndex() const { return chestIndex.Value(); }
    int ChestEntryNum() const { return chestEntryNum.Value(); }
    int EntryNumMax() const { return entryNumMax.Value(); }
    int ChestNum(int index) const {
        return chestInfos[static_cast<std::size_t>(index)].num.Value();
    }

private:
    struct ChestInfo {
        GameChestInfo gameChestInfo;
        Zavel::Common::Utility::CryptoInt num{0};
    };
    std::vector<ChestInfo> chestInfos;
    Zavel::Common::Utility::CryptoInt chestIndex{0};
    Zavel::Common::Utility::CryptoInt chestEntryNum{0};
    Zavel::Common::Utility::CryptoInt entryNumMax{0};
};

}  // namespace Zavel::Scenes::Game::Blocks

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/PuzzleType.h"
#include "Common/Network/Http/Protocol/Data/StageInfoPuzzleItem.h"
#include "Common/Network/Http/Protocol/SupportListResponse.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

// Rebuilds the last setup's items and support for a setup that opens again, prices them, and
// drops them all when the player's balance no longer covers them.
class TakeOverChecker {
public:
    using PuzzleType = Zavel::Common::Network::Http::Protocol::Data::PuzzleType;
    using StageInfoPuzzleItem = Zavel::Common::Network::Http::Protocol::Data::StageInfoPuzzleItem;
    using PuzzleItem = StageInfoPuzzleItem::PuzzleItem;
    using SupportData = Zavel::Common::Network::Http::Protocol::SupportListResponse::SupportData;

    // False when the carried choice is beyond the balance: then nothing is carried and the totals
    // are 0. True with zero totals when there is nothing to carry.
    bool Check(PuzzleType puzzleType, const std::string& stagemapId,
               const std::vector<StageInfoPuzzleItem>& puzzleItemList,
               const std::string& charaCardId, std::int32_t freeSupportCount);

    std::int32_t TotalNeedCoin = 0;
    std::int32_t TotalNeedGem = 0;
    std::optional<std::vector<PuzzleItem>> SelectPuzzleItemList;
    std::optional<SupportData> SupportSettingsData;

private:
    void checkItems(PuzzleType puzzleType, const std::string& stagemapId,
                    const std::vector<StageInfoPuzzleItem>& puzzleItemList);
    void checkSupport(PuzzleType puzzleType, const std::string& stagemapId,
                      const std::string& charaCardId, std::int32_t freeSupportCount);
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup

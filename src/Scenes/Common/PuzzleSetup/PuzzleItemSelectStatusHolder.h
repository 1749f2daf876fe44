#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/PuzzleType.h"
#include "Common/Network/Http/Protocol/Data/StageInfoPuzzleItem.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

// The items switched on in the last setup, kept for the process only so the next setup of the
// same stage map can offer them again. Main thread only.
class PuzzleItemSelectStatusHolder {
public:
    using PuzzleType = Zavel::Common::Network::Http::Protocol::Data::PuzzleType;
    using PuzzleItem =
        Zavel::Common::Network::Http::Protocol::Data::StageInfoPuzzleItem::PuzzleItem;

    static void SetSelectPuzzleItemIdList(PuzzleType puzzleType, const std::string& stagemapId,
                                          std::vector<PuzzleItem> list);
    // The stored list only when both keys are the stored ones.
    static std::optional<std::vector<PuzzleItem>> GetSelectPuzzleItemIdList(
        PuzzleType puzzleType, const std::string& stagemapId);
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup

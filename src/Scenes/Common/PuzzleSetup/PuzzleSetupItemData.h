#pragma once

#include <utility>

#include "Common/Network/Http/Protocol/Data/StageInfoPuzzleItem.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

// One puzzle item row of a setup: the item as the server offers it and whether it is on.
struct PuzzleSetupItemData {
    using StageInfoPuzzleItem = Zavel::Common::Network::Http::Protocol::Data::StageInfoPuzzleItem;

    PuzzleSetupItemData(StageInfoPuzzleItem data, bool isUse)
        : Item(std::move(data)), IsUse(isUse) {}

    // A help item comes with another player's assistance (their icon) and costs nothing.
    bool IsHelpItem() const { return !Item.profileIconId.empty(); }

    StageInfoPuzzleItem Item;
    bool IsUse;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup

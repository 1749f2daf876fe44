#pragma once

#include <functional>
#include <memory>

#include "Common/Network/Http/Protocol/Data/StageInfoPuzzleItem.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/render/sprite.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

// The downloaded pictures of a puzzle item: its icon and its name drawn as a picture. Each
// load counts on the checker.
class PuzzleItemIdLoader {
public:
    using PuzzleItem =
        Zavel::Common::Network::Http::Protocol::Data::StageInfoPuzzleItem::PuzzleItem;
    using Callback = std::function<void(std::shared_ptr<const engine::Sprite>)>;

    static void LoadPuzzleItemIcon(PuzzleItem itemId,
                                   Zavel::Common::Utility::LoadChecker* loadChecker,
                                   Callback callback);
    static void LoadPuzzleItemName(PuzzleItem itemId,
                                   Zavel::Common::Utility::LoadChecker* loadChecker,
                                   Callback callback);
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup

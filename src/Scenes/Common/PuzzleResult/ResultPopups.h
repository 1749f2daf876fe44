#pragma once

#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CharaCardUsePointUpData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardUsePointUpData.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Common::PuzzleResult {

// Opens a popup that calls back once it has closed, and waits for that; one that cannot open
// is reported and passed, so the result goes on.
engine::Task WaitResultPopup(const char* name, std::function<void(std::function<void()>)> open);

// The card's use-point rewards, one popup after another in list order. The record outlives
// the task.
engine::Task OpenCharaCardUsePointRewardPopups(
    const Zavel::Common::Network::Http::Protocol::Data::CharaCardUsePointUpData& card);
// Every entry's rewards in turn, entry by entry; an entry without a list shows nothing.
engine::Task OpenSceneCardUsePointRewardPopups(
    const std::vector<Zavel::Common::Network::Http::Protocol::Data::SceneCardUsePointUpData>&
        cards);

}  // namespace Zavel::Scenes::Common::PuzzleResult

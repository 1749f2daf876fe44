#pragma once

#include "Scenes/Ranking/UIRankingRecycleList.h"

namespace Zavel::Scenes::Ranking::History {

// The lists of the History and CharaHistory views: one model a ranking or period, then the
// blank row.
using UIRankingHistoryList = Zavel::Scenes::Ranking::UIRankingRecycleList;

}  // namespace Zavel::Scenes::Ranking::History

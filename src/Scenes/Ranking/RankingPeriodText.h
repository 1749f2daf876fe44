#pragma once

#include <string>

#include "Common/Utility/DateTime.h"

namespace Zavel::Scenes::Ranking {

// A ranking's running period in the message master's wording; the end shows its year only
// when it falls in another year than the start.
std::string RankingPeriodText(Zavel::Common::Utility::DateTime startTime,
                              Zavel::Common::Utility::DateTime limitTime);

// A past period by days in the wording of `formatId` ({0} the start, {1} the end); the end
// shows its year only when it falls in another year than the start.
std::string RankingHistoryPeriodText(const char* formatId,
                                     Zavel::Common::Utility::DateTime startTime,
                                     Zavel::Common::Utility::DateTime endTime);

}  // namespace Zavel::Scenes::Ranking

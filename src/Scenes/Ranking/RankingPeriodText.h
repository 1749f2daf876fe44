#pragma once

#include <string>

#include "Common/Utility/DateTime.h"

namespace Zavel::Scenes::Ranking {

// A ranking's running period in the message master's wording; the end shows its year only
// when it falls in another year than the start.
std::string RankingPeriodText(Zavel::Common::Utility::DateTime startTime,
                              Zavel::Common::Utility::DateTime limitTime);

}  // namespace Zavel::Scenes::Ranking

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// A ranking's current period on the server clock: periods of the fixture's `periodDays`
// (7 without one) follow each other from the Unix epoch. A ranking with a `startDt` or an
// `endDt` (an event's dates) runs only between them: its first and last periods are cut
// short there.
struct RankingPeriod {
    std::string id;
    std::int64_t start = 0;
    std::int64_t limit = 0;
};
RankingPeriod PeriodOf(const Json::JsonObject& ranking, std::int64_t now);
// The period of that number (periods count from the epoch's).
RankingPeriod PeriodAt(const Json::JsonObject& ranking, std::int64_t index);
// Whether the ranking runs at `now`, between its dates (none: always).
bool IsRunning(const Json::JsonObject& ranking, std::int64_t now);
// The last period closed by `now`; none before the first one closed.
std::optional<RankingPeriod> LastClosedPeriod(const Json::JsonObject& ranking, std::int64_t now);
// The number a period id of this ranking carries; none for another ranking's or a bad id.
std::optional<std::int64_t> PeriodIndex(const Json::JsonObject& ranking, std::string_view periodId);
// The normal ranking of that id, or none.
const Json::JsonObject* NormalRanking(const Call& call, std::string_view rankingId);

// A period's bound as the answers give times.
Json::JsonValue PeriodTimeText(std::int64_t ms);

// Whether a ranking of the puzzle fixture counts the plays of `stageId`.
bool CountsStage(const Json::JsonObject& ranking, const std::string& stageId);

// The normal rankings of the puzzle fixture.
std::vector<const Json::JsonObject*> NormalRankings(const Call& call);
// Its event rankings (`rankingType` "Event"), each one character's ranking of the one event.
std::vector<const Json::JsonObject*> EventRankings(const Call& call);

// The normal ranking the request's `rankingCharaGroupId` names, when its `rankingPeriodId`
// is one of that ranking's periods; with an empty group id, the event ranking whose period
// `rankingPeriodId` is. Else none, and the call failed as a bad request.
const Json::JsonObject* RequestedRanking(Call& call);

// Keeps an accepted finish's score, with `play` (its play and deck as the play result details
// show them), as the player's best of every running ranking, normal or event, that counts
// `stageId`, in the ranking's current period.
void KeepRankedFinish(Call& call, const std::string& stageId, std::int64_t score,
                      const Json::JsonObject& play);

struct Standing {
    std::int32_t userNo = 0;  // 0: one of the fixture's rivals
    std::int64_t score = 0;
    std::int64_t rank = 0;
};
// Everyone ranked in a period: the fixture's rivals and the players taking part, highest
// first; equal scores share a rank.
std::vector<Standing> Standings(Call& call, const Json::JsonObject& ranking,
                                const std::string& periodId);

}  // namespace localserver

// "ranking/rankingHistory" and "ranking/rankingCharaHistory": the player's closed periods,
// from the stored best scores beside the fixture's rivals. The history of a kind (normal or
// event) holds each ranking's last closed period; a character group's holds every closed period the
// player played in, newest first. A player who left is ranked in none of them.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/ranking_classes.h"
#include "tools/localserver/handlers/ranking_standing.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/ranking_scores.h"

namespace localserver {
namespace {

// The player's rank and score when they were ranked, and the class they stand in now (an event
// ranking has none).
void PutStanding(Call& call, const Json::JsonObject& ranking, const RankingPeriod& period,
                 Json::JsonObject& row) {
    const bool isEvent = TextAt(ranking, "rankingType") == "Event";
    for (const Standing& standing : Standings(call, ranking, period.id)) {
        if (standing.userNo != call.player->userNo) {
            continue;
        }
        Json::JsonObject rankData;
        Put(rankData, "score", Integer(standing.score));
        Put(rankData, "rank", Integer(standing.rank));
        Put(row, "rankData", Object(std::move(rankData)));
        if (!isEvent) {
            Put(row, "rankingClassData", Object(PlayerClass(*call.player, ranking)));
        }
    }
    Put(row, "startTime", PeriodTimeText(period.start));
    Put(row, "endTime", PeriodTimeText(period.limit));
}

void RankingHistory(Call& call) {
    const std::string type = TextAt(call.body, "rankingType").value_or("");
    if (type != "Normal" && type != "Event") {
        call.Fail("badRequest");
        return;
    }
    const bool isEvent = type == "Event";
    Json::JsonArray rows;
    for (const Json::JsonObject* ranking : isEvent ? EventRankings(call) : NormalRankings(call)) {
        const std::optional<RankingPeriod> last = LastClosedPeriod(*ranking, call.now);
        if (!last) {
            continue;  // an event that has not yet closed a period
        }
        Json::JsonObject group;
        // An event ranking is no character group's: its row carries only its name.
        Put(group, "rankingCharaGroupId",
            Text(isEvent ? "" : TextAt(*ranking, "rankingId").value_or("")));
        Put(group, "rankingCharaGroupMsgId", Text(TextAt(*ranking, "nameMsgId").value_or("")));
        Json::JsonObject row;
        Put(row, "rankingCharaGroupData", Object(std::move(group)));
        Put(row, "charaId", Text(TextAt(*ranking, "charaId").value_or("")));
        PutStanding(call, *ranking, *last, row);
        rows.push_back(Object(std::move(row)));
    }
    Put(call.response, "historyDataList", Json::JsonValue(std::move(rows)));
}

void RankingCharaHistory(Call& call) {
    const Json::JsonObject* ranking =
        NormalRanking(call, TextAt(call.body, "rankingCharaGroupId").value_or(""));
    if (ranking == nullptr) {
        call.Fail("badRequest");
        return;
    }
    const std::int64_t current = *PeriodIndex(*ranking, PeriodOf(*ranking, call.now).id);
    std::vector<std::int64_t> closed;
    for (const std::string& id :
         RankingScores(call.players.Storage())
             .PlayedPeriods(TextAt(*ranking, "rankingId").value_or(""), call.player->userNo)) {
        if (const auto index = PeriodIndex(*ranking, id); index && *index < current) {
            closed.push_back(*index);
        }
    }
    std::sort(closed.rbegin(), closed.rend());
    Json::JsonArray rows;
    for (const std::int64_t index : closed) {
        Json::JsonObject row;
        Put(row, "fuboNameMsgId", Text(TextAt(*ranking, "fuboNameMsgId").value_or("")));
        Put(row, "isPickup", Flag(false));
        PutStanding(call, *ranking, PeriodAt(*ranking, index), row);
        rows.push_back(Object(std::move(row)));
    }
    Put(call.response, "historyDataList", Json::JsonValue(std::move(rows)));
}

const RegisterHandler history("ranking/rankingHistory", Session::Needed, &RankingHistory);
const RegisterHandler charaHistory("ranking/rankingCharaHistory", Session::Needed,
                                   &RankingCharaHistory);

}  // namespace
}  // namespace localserver

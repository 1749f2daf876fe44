#include "tools/localserver/handlers/ranking_period_rewards.h"

#include "tools/localserver/handlers/ranking_standing.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/present_grant.h"
#include "tools/localserver/ranking_scores.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver {
namespace {

// The items of the band of the player's class that holds `rank`, or none.
const Json::JsonArray* BandItems(const Json::JsonObject& ranking, std::int64_t rank) {
    const Json::JsonObject* rewards = ObjectAt(ranking, "rankRewards");
    const Json::JsonArray* bands =
        rewards != nullptr ? ArrayAt(*rewards, TextAt(PlayerClass(), "rankingClassId").value_or(""))
                           : nullptr;
    for (const Json::JsonValue& value : ItemsOf(bands)) {
        const Json::JsonObject* band = value.As<Json::JsonObject>();
        if (band != nullptr && IntegerAt(*band, "rankMin").value_or(0) <= rank &&
            rank <= IntegerAt(*band, "rankMax").value_or(0)) {
            return ArrayAt(*band, "itemDataList");
        }
    }
    return nullptr;
}

}  // namespace

void PayClosedPeriodRewards(Call& call) {
    Database& database = call.players.Storage();
    const std::int32_t userNo = call.player->userNo;
    RankingScores scores(database);
    for (const Json::JsonObject* ranking : NormalRankings(call)) {
        const std::string rankingId = TextAt(*ranking, "rankingId").value_or("");
        const std::int64_t current = *PeriodIndex(*ranking, PeriodOf(*ranking, call.now).id);
        for (const std::string& periodId : scores.PlayedPeriods(rankingId, userNo)) {
            const auto index = PeriodIndex(*ranking, periodId);
            if (!index || *index >= current) {
                continue;
            }
            // Settling first: the primary key lets a period through once.
            Statement settle(database,
                             "INSERT OR IGNORE INTO ranking_reward (user_no, ranking_id,"
                             " period_id) VALUES (?, ?, ?)");
            settle.Bind(1, userNo).Bind(2, rankingId).Bind(3, periodId).Run();
            if (database.Changes() == 0) {
                continue;
            }
            for (const Standing& standing : Standings(call, *ranking, periodId)) {
                if (standing.userNo != userNo) {
                    continue;
                }
                for (const Json::JsonValue& item : ItemsOf(BandItems(*ranking, standing.rank))) {
                    if (const Json::JsonObject* itemData = item.As<Json::JsonObject>()) {
                        GrantPresent(*call.player, *itemData, "G_present_reason_ranking", call.now);
                    }
                }
            }
        }
    }
}

}  // namespace localserver

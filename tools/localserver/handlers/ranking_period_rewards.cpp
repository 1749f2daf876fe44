#include "tools/localserver/handlers/ranking_period_rewards.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/localserver/handlers/ranking_classes.h"
#include "tools/localserver/handlers/ranking_standing.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/present_grant.h"
#include "tools/localserver/ranking_scores.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver {
namespace {

// An event ranking has no classes: it pays the bands its reward list shows, those of the
// lowest class.
constexpr const char* kClasslessRewardClass = "class_B";

// The items of the band of the player's class that holds `rank`, or none.
const Json::JsonArray* BandItems(const Player& player, const Json::JsonObject& ranking,
                                 std::int64_t rank) {
    const Json::JsonObject* rewards = ObjectAt(ranking, "rankRewards");
    std::string classId = TextAt(PlayerClass(player, ranking), "rankingClassId").value_or("");
    if (classId.empty()) {
        classId = kClasslessRewardClass;
    }
    const Json::JsonArray* bands = rewards != nullptr ? ArrayAt(*rewards, classId) : nullptr;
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
    std::vector<const Json::JsonObject*> rankings = NormalRankings(call);
    for (const Json::JsonObject* event : EventRankings(call)) {
        rankings.push_back(event);
    }
    for (const Json::JsonObject* ranking : rankings) {
        const std::string rankingId = TextAt(*ranking, "rankingId").value_or("");
        // Oldest first, so that each period pays in the class its predecessors left.
        std::vector<std::int64_t> closed;
        for (const std::string& periodId : scores.PlayedPeriods(rankingId, userNo)) {
            // An event's last period closes at its end, before the week would.
            if (const auto index = PeriodIndex(*ranking, periodId);
                index && PeriodAt(*ranking, *index).limit <= call.now) {
                closed.push_back(*index);
            }
        }
        std::sort(closed.begin(), closed.end());
        for (const std::int64_t index : closed) {
            const std::string periodId = PeriodAt(*ranking, index).id;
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
                for (const Json::JsonValue& item :
                     ItemsOf(BandItems(*call.player, *ranking, standing.rank))) {
                    if (const Json::JsonObject* itemData = item.As<Json::JsonObject>()) {
                        GrantPresent(*call.player, *itemData, "G_present_reason_ranking", call.now);
                        MarkRankingRewardPaid(*call.player);
                    }
                }
                PromoteByRank(*call.player, *ranking, standing.rank);
            }
        }
    }
}

}  // namespace localserver

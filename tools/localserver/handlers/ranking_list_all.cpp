// "ranking/listAll": the player's standing in each normal and event ranking's current period,
// from the stored best scores, after paying the rank rewards of the periods that closed. The
// standings are worked out at most once per 30 s per player: a call sooner than that is answered
// the listing shown last.
#include "src/Common/Json/JsonReader.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/ranking_classes.h"
#include "tools/localserver/handlers/ranking_event_listing.h"
#include "tools/localserver/handlers/ranking_period_rewards.h"
#include "tools/localserver/handlers/ranking_standing.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/ranking_scores.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver {
namespace {

// Compared with the difference between call.now and the stored listed_at, both of which are
// therefore in milliseconds.
constexpr std::int64_t kRefreshMilliseconds = 30 * 1000;

// Reads the stored play behind a best score and follows highScoreDeckData to its charaCardId. No
// stored play, or a play without those fields, gives an empty id.
std::string BestPlayCard(RankingScores& scores, const std::string& rankingId,
                         const std::string& periodId, std::int32_t userNo) {
    const std::optional<std::string> play = scores.BestPlay(rankingId, periodId, userNo);
    // kept owns the parsed tree that details and deck point into, so it has to live until the card
    // id has been copied out.
    const Json::JsonValue kept = play ? Json::JsonReader::Read(*play) : Json::JsonValue{};
    const Json::JsonObject* details = kept.As<Json::JsonObject>();
    const Json::JsonObject* deck =
        details != nullptr ? ObjectAt(*details, "highScoreDeckData") : nullptr;
    return deck != nullptr ? TextAt(*deck, "charaCardId").value_or("") : "";
}

Json::JsonObject Listing(Call& call) {
    const std::int32_t userNo = call.player->userNo;
    RankingScores scores(call.players.Storage());
    const bool isJoin = scores.IsJoined(userNo);
    Json::JsonObject answer;
    // The listing replaces call.response as a whole, whether fresh or read back from the table, so
    // it has to carry its own resultCode.
    Put(answer, "resultCode", Text("Success"));
    Put(answer, "isJoinRanking", Flag(isJoin));
    Put(answer, "isNoticeNormalRanking", Flag(false));
    Put(answer, "isNoticeEventRanking", Flag(false));
    Json::JsonArray rows;
    // Starting at 0 means that a player without a score sets no best. Only the normal rankings
    // below feed this value; event scores do not count towards bestRecord.
    std::int64_t best = 0;
    // The card of the deck that made the best, kept with its play.
    std::string bestCardId;
    std::optional<RankingPeriod> shown;
    // The best-score thresholds are those of the ranking whose period is shown.
    const Json::JsonArray* scoreRewards = nullptr;
    const std::set<std::string> owned = OwnedCharas(call);
    for (const Json::JsonObject* ranking : NormalRankings(call)) {
        const RankingPeriod period = PeriodOf(*ranking, call.now);
        // The first normal ranking supplies both the period shown and the score rewards; later
        // rankings leave them alone, so the two stay a matching pair.
        if (!shown) {
            shown = period;
            scoreRewards = ArrayAt(*ranking, "scoreRewards");
        }
        // These zeros remain when the player has no standing in the period, so a rank of 0 means
        // unranked in this answer.
        std::int64_t score = 0;
        std::int64_t rank = 0;
        for (const Standing& standing : Standings(call, *ranking, period.id)) {
            if (standing.userNo == userNo) {
                score = standing.score;
                rank = standing.rank;
            }
        }
        // The strict comparison keeps the earlier ranking on a tie. With scores of 500, 800 and
        // 800, the card comes from the second ranking. The stored play is read and parsed only
        // when the best score rises.
        if (score > best) {
            best = score;
            bestCardId =
                BestPlayCard(scores, TextAt(*ranking, "rankingId").value_or(""), period.id, userNo);
        }
        Json::JsonObject group;
        Put(group, "rankingCharaGroupId", Text(TextAt(*ranking, "rankingId").value_or("")));
        Put(group, "rankingCharaGroupMsgId", Text(TextAt(*ranking, "nameMsgId").value_or("")));
        Json::JsonObject rankData;
        Put(rankData, "score", Integer(score));
        Put(rankData, "rank", Integer(rank));
        Json::JsonObject row;
        Put(row, "rankingPeriodId", Text(period.id));
        Put(row, "rankingCharaGroupData", Object(std::move(group)));
        Put(row, "charaType", Text("normal"));
        Put(row, "charaNameMsgId", Text(TextAt(*ranking, "charaNameMsgId").value_or("")));
        const std::string charaId = TextAt(*ranking, "charaId").value_or("");
        Put(row, "charaId", Text(charaId));
        Put(row, "isPossess", Flag(owned.contains(charaId)));
        Put(row, "fuboIconId", Text(TextAt(*ranking, "fuboIconId").value_or("")));
        // rankData is put for an unranked player too, with both numbers 0.
        Put(row, "rankData", Object(std::move(rankData)));
        // The player's own class; every player of a ranking stands in its one group.
        Put(row, "rankingClassData", Object(PlayerClass(*call.player, *ranking)));
        Json::JsonObject rankingGroup;
        Put(rankingGroup, "rankingGroupId", Text("group_01"));
        Put(rankingGroup, "rankingGroupMsgId", Text("ranking_group"));
        Put(rankingGroup, "rankingGroupSubId", Text("1"));
        Put(row, "rankingGroupData", Object(std::move(rankingGroup)));
        rows.push_back(Object(std::move(row)));
    }
    // With no normal ranking there is no period to show, and rankingNormalData is left out
    // entirely instead of being sent empty.
    if (shown) {
        Json::JsonObject normal;
        Put(normal, "startTime", PeriodTimeText(shown->start));
        Put(normal, "limitTime", PeriodTimeText(shown->limit));
        Put(normal, "normalCharaDataList", Json::JsonValue(std::move(rows)));
        // The thresholds are copied, because scoreRewards points into the ranking's own data,
        // which has to stay intact for later calls.
        Put(normal, "bestScoreRewardList",
            Json::JsonValue(scoreRewards != nullptr ? *scoreRewards : Json::JsonArray{}));
        Put(answer, "rankingNormalData", Object(std::move(normal)));
    }
    // The event part is likewise left out when no event ranking is running.
    if (std::optional<Json::JsonObject> event = EventRankingListing(call)) {
        Put(answer, "rankingEventData", Object(std::move(*event)));
    }
    // bestRecord is put in every listing. Without a best it holds a score of 0 and an empty card
    // id, and the card master lookup is skipped.
    Json::JsonObject bestRecord;
    Put(bestRecord, "score", Integer(best));
    Put(bestRecord, "charaIconId", Text(bestCardId));
    Put(bestRecord, "charaNameMsgId",
        Text(CharaCardNameMsgId(bestCardId.empty() ? nullptr
                                                   : CharaCardMaster(call.fixtures, bestCardId))));
    Put(answer, "bestRecord", Object(std::move(bestRecord)));
    return answer;
}

// Payment runs ahead of the check for a recent listing, so closed periods are settled on calls
// answered from the table as well. It also has to come before Listing, since a promotion made
// while paying changes the class that PlayerClass reports.
void RankingListAll(Call& call) {
    // Entering the rankings settles the periods that closed since.
    PayClosedPeriodRewards(call);
    Database& database = call.players.Storage();
    const std::int32_t userNo = call.player->userNo;
    Statement last(database, "SELECT listed_at, answer FROM ranking_listing WHERE user_no = ?");
    last.Bind(1, userNo);
    // Step comes first because there is no column to read when the player has no row, as on a
    // first call or after "ranking/rankingJoin" deleted it. A listing stored at 100000 is repeated
    // at 129999 and worked out anew at 130000. Repeating it does not touch listed_at, so frequent
    // calls cannot keep an old listing alive.
    if (last.Step() && call.now - last.Integer(0) < kRefreshMilliseconds) {
        const Json::JsonValue kept = Json::JsonReader::Read(last.Text(1));
        // Stored text that reads as something other than an object is passed over; the listing is
        // then worked out again and stored in its place.
        if (const Json::JsonObject* listing = kept.As<Json::JsonObject>()) {
            call.response = *listing;
            return;
        }
    }
    // The response is filled before the insert, which stores that same answer as JSON text for the
    // calls of the next 30 seconds.
    call.response = Listing(call);
    Statement(database,
              "INSERT OR REPLACE INTO ranking_listing (user_no, listed_at, answer)"
              " VALUES (?, ?, ?)")
        .Bind(1, userNo)
        .Bind(2, call.now)
        .Bind(3, ToJsonText(Object(call.response)))
        .Run();
}

const RegisterHandler rankingListAllHandler("ranking/listAll", Session::Needed, &RankingListAll);

}  // namespace
}  // namespace localserver

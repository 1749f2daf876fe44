// "ranking/playResult": the play and deck behind the caller's best score in one normal ranking's
// period, as the play result details show them; empty records without a kept play.
#include "src/Common/Json/JsonReader.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/ranking_standing.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/ranking_scores.h"

namespace localserver {
namespace {

void RankingPlayResult(Call& call) {
    const Json::JsonObject* ranking = RequestedRanking(call);
    if (ranking == nullptr) {
        return;
    }
    const std::optional<std::string> play =
        RankingScores(call.players.Storage())
            .BestPlay(TextAt(*ranking, "rankingId").value_or(""),
                      TextAt(call.body, "rankingPeriodId").value_or(""), call.player->userNo);
    const Json::JsonValue kept = play ? Json::JsonReader::Read(*play) : Json::JsonValue{};
    if (const Json::JsonObject* details = kept.As<Json::JsonObject>()) {
        call.response = *details;
        return;
    }
    Put(call.response, "highScoreDeckData", Null());
    Put(call.response, "highScorePlayData", Null());
}

const RegisterHandler rankingPlayResultHandler("ranking/playResult", Session::Needed,
                                               &RankingPlayResult);

}  // namespace
}  // namespace localserver

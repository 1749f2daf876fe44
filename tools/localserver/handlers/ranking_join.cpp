// "ranking/rankingJoin": takes the player into the rankings or out of them; a player who left
// is ranked nowhere, but keeps the scores for a return.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/ranking_scores.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver {
namespace {

void RankingJoin(Call& call) {
    const std::optional<bool> isJoin = RequestedFlag(call, "isJoin");
    if (!isJoin) {
        return;
    }
    RankingScores(call.players.Storage()).SetJoined(call.player->userNo, *isJoin);
    // The change shows in the next listing at once.
    Statement(call.players.Storage(), "DELETE FROM ranking_listing WHERE user_no = ?")
        .Bind(1, call.player->userNo)
        .Run();
}

const RegisterHandler rankingJoinHandler("ranking/rankingJoin", Session::Needed, &RankingJoin);

}  // namespace
}  // namespace localserver

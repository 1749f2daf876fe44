/*
 * Reads and writes the scores and the list of players who left straight in the database, with one
 * statement per call and nothing cached. Leaving only adds a row to `ranking_leave`: scores are
 * still kept and can be read, Standings alone passes the player over, and rejoining brings the old
 * scores back into it.
 */
#include "tools/localserver/ranking_scores.h"

#include "tools/localserver/sqlite_database.h"

namespace localserver {

void RankingScores::Keep(std::string_view rankingId, std::string_view periodId, std::int32_t userNo,
                         std::int64_t score, std::string_view play) {
    // The first score of a player is inserted whatever it is; after that only a higher one
    // replaces it, together with its play. With a best of 500, another 500 changes nothing and 501
    // replaces both. The update keeps the row and its rowid, so on a tie Standings goes by who
    // entered first, not by who reached the score first.
    Statement(database,
              "INSERT INTO ranking_score (ranking_id, period_id, user_no, score, play)"
              " VALUES (?, ?, ?, ?, ?) ON CONFLICT (ranking_id, period_id, user_no)"
              " DO UPDATE SET score = excluded.score, play = excluded.play"
              " WHERE excluded.score > score")
        .Bind(1, rankingId)
        .Bind(2, periodId)
        .Bind(3, userNo)
        .Bind(4, score)
        .Bind(5, play)
        .Run();
}

std::optional<std::string> RankingScores::BestPlay(std::string_view rankingId,
                                                   std::string_view periodId, std::int32_t userNo) {
    Statement select(database,
                     "SELECT play FROM ranking_score WHERE ranking_id = ? AND period_id = ?"
                     " AND user_no = ? AND play <> ''");
    select.Bind(1, rankingId).Bind(2, periodId).Bind(3, userNo);
    if (!select.Step()) {
        return std::nullopt;
    }
    return select.Text(0);
}

// 0 stands both for no score and for a kept score of 0.
std::int64_t RankingScores::Best(std::string_view rankingId, std::string_view periodId,
                                 std::int32_t userNo) {
    Statement select(database,
                     "SELECT score FROM ranking_score WHERE ranking_id = ? AND period_id = ?"
                     " AND user_no = ?");
    select.Bind(1, rankingId).Bind(2, periodId).Bind(3, userNo);
    return select.Step() ? select.Integer(0) : 0;
}

std::vector<RankedScore> RankingScores::Standings(std::string_view rankingId,
                                                  std::string_view periodId) {
    Statement select(database,
                     "SELECT user_no, score FROM ranking_score WHERE ranking_id = ? AND"
                     " period_id = ? AND user_no NOT IN (SELECT user_no FROM ranking_leave)"
                     " ORDER BY score DESC, rowid");
    select.Bind(1, rankingId).Bind(2, periodId);
    std::vector<RankedScore> standings;
    while (select.Step()) {
        standings.push_back({static_cast<std::int32_t>(select.Integer(0)), select.Integer(1)});
    }
    return standings;
}

// The periods come in no set order, and those of a player who has left are included.
std::vector<std::string> RankingScores::PlayedPeriods(std::string_view rankingId,
                                                      std::int32_t userNo) {
    Statement select(database,
                     "SELECT period_id FROM ranking_score WHERE ranking_id = ? AND user_no = ?");
    select.Bind(1, rankingId).Bind(2, userNo);
    std::vector<std::string> periods;
    while (select.Step()) {
        periods.push_back(select.Text(0));
    }
    return periods;
}

// A row means the player has left, so a new player takes part without anything being written.
bool RankingScores::IsJoined(std::int32_t userNo) {
    Statement select(database, "SELECT user_no FROM ranking_leave WHERE user_no = ?");
    select.Bind(1, userNo);
    return !select.Step();
}

// Both statements take the user number as their one parameter, and repeating either changes
// nothing.
void RankingScores::SetJoined(std::int32_t userNo, bool isJoin) {
    Statement(database, isJoin ? "DELETE FROM ranking_leave WHERE user_no = ?"
                               : "INSERT OR IGNORE INTO ranking_leave (user_no) VALUES (?)")
        .Bind(1, userNo)
        .Run();
}

}  // namespace localserver

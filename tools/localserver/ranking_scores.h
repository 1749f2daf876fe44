#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class Database;

struct RankedScore {
    std::int32_t userNo = 0;
    std::int64_t score = 0;
};

// The best accepted score of each player per ranking and period, and who takes part in
// rankings, in the players database, so that every player's standing is read from one table.
class RankingScores {
public:
    explicit RankingScores(Database& database) : database(database) {}

    // Keeps `score` with the play that made it (as JSON) when it beats the player's best of
    // that ranking and period.
    void Keep(std::string_view rankingId, std::string_view periodId, std::int32_t userNo,
              std::int64_t score, std::string_view play);
    std::int64_t Best(std::string_view rankingId, std::string_view periodId, std::int32_t userNo);
    // The play of the player's best there; none without a best or with one kept without it.
    std::optional<std::string> BestPlay(std::string_view rankingId, std::string_view periodId,
                                        std::int32_t userNo);
    // The bests of the players taking part, highest first (earlier entries first on a tie).
    std::vector<RankedScore> Standings(std::string_view rankingId, std::string_view periodId);
    // The periods of a ranking in which the player has a score.
    std::vector<std::string> PlayedPeriods(std::string_view rankingId, std::int32_t userNo);

    // Players take part until they leave.
    bool IsJoined(std::int32_t userNo);
    void SetJoined(std::int32_t userNo, bool isJoin);

private:
    Database& database;
};

}  // namespace localserver

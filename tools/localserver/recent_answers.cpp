#include "tools/localserver/recent_answers.h"

namespace localserver {

RecentAnswers::RecentAnswers(Database& database, std::size_t perPlayer, std::size_t withoutPlayer)
    : database(database), perPlayer(perPlayer), withoutPlayer(withoutPlayer) {}

void RecentAnswers::Remember(std::int32_t userNo, const std::string& envelopeDigest,
                             const std::string& path, const std::string& answer) {
    const std::size_t held = userNo == 0 ? withoutPlayer : perPlayer;
    if (held == 0 || envelopeDigest.empty()) {
        return;
    }
    Statement(database,
              "INSERT INTO recent_answer (digest, path, answer, user_no) VALUES (?, ?, ?, ?)"
              " ON CONFLICT (digest) DO NOTHING")
        .Bind(1, envelopeDigest)
        .Bind(2, path)
        .Bind(3, answer)
        .Bind(4, std::int64_t{userNo})
        .Run();
    if (database.Changes() > 0) {
        Statement(database,
                  "DELETE FROM recent_answer WHERE user_no = ? AND seq <= (SELECT seq FROM"
                  " recent_answer WHERE user_no = ? ORDER BY seq DESC LIMIT 1 OFFSET ?)")
            .Bind(1, std::int64_t{userNo})
            .Bind(2, std::int64_t{userNo})
            .Bind(3, static_cast<std::int64_t>(held))
            .Run();
    }
}

std::optional<std::string> RecentAnswers::Find(const std::string& envelopeDigest,
                                               const std::string& path) const {
    Statement select(database, "SELECT answer FROM recent_answer WHERE digest = ? AND path = ?");
    select.Bind(1, envelopeDigest).Bind(2, path);
    if (!select.Step()) {
        return std::nullopt;
    }
    return select.Text(0);
}

}  // namespace localserver

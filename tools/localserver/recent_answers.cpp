#include "tools/localserver/recent_answers.h"

namespace localserver {

RecentAnswers::RecentAnswers(Database& database, std::size_t perPlayer, std::size_t withoutPlayer)
    : database(database), perPlayer(perPlayer), withoutPlayer(withoutPlayer) {
    database.Execute(
        "DELETE FROM answer_part WHERE digest NOT IN (SELECT part FROM recent_answer)");
}

void RecentAnswers::Remember(std::int32_t userNo, const std::string& envelopeDigest,
                             const std::string& path, const AnswerPieces& answer) {
    const std::size_t held = userNo == 0 ? withoutPlayer : perPlayer;
    if (held == 0 || envelopeDigest.empty()) {
        return;
    }
    // In the call's transaction, as the answer is: an answer never names a part not stored.
    // Looked up first: binding the part's text copied its 60 KB at every call, to be dropped.
    if (answer.part != nullptr && !HasPart(answer.part->digest)) {
        Statement(database,
                  "INSERT INTO answer_part (digest, text) VALUES (?, ?)"
                  " ON CONFLICT (digest) DO NOTHING")
            .Bind(1, answer.part->digest)
            .Bind(2, answer.part->text)
            .Run();
    }
    Statement(database,
              "INSERT INTO recent_answer (digest, path, answer, part, tail, user_no)"
              " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (digest) DO NOTHING")
        .Bind(1, envelopeDigest)
        .Bind(2, path)
        .Bind(3, answer.head)
        .Bind(4, answer.part != nullptr ? std::string_view(answer.part->digest) : "")
        .Bind(5, answer.tail)
        .Bind(6, std::int64_t{userNo})
        .Run();
    // Pruned every so many answers, not at each: it rewrites the oldest rows' pages, and the
    // latest `held` are kept either way.
    if (database.Changes() > 0 && ++sincePruned[userNo] >= kPruneEvery) {
        sincePruned[userNo] = 0;
        Statement(database,
                  "DELETE FROM recent_answer WHERE user_no = ? AND seq <= (SELECT seq FROM"
                  " recent_answer WHERE user_no = ? ORDER BY seq DESC LIMIT 1 OFFSET ?)")
            .Bind(1, std::int64_t{userNo})
            .Bind(2, std::int64_t{userNo})
            .Bind(3, static_cast<std::int64_t>(held))
            .Run();
    }
}

bool RecentAnswers::HasPart(const std::string& digest) const {
    Statement select(database, "SELECT 1 FROM answer_part WHERE digest = ?");
    select.Bind(1, digest);
    return select.Step();
}

std::optional<std::string> RecentAnswers::Find(const std::string& envelopeDigest,
                                               const std::string& path) const {
    Statement select(database,
                     "SELECT r.answer, r.part, p.text, r.tail FROM recent_answer r"
                     " LEFT JOIN answer_part p ON p.digest = r.part"
                     " WHERE r.digest = ? AND r.path = ?");
    select.Bind(1, envelopeDigest).Bind(2, path);
    if (!select.Step()) {
        return std::nullopt;
    }
    if (!select.Text(1).empty() && select.IsNull(2)) {
        // Never run the call again in its place: its changes would be made twice.
        throw DatabaseError("players database " + database.Name() + ": the kept answer's part " +
                            select.Text(1) + " is missing");
    }
    return select.Text(0) + select.Text(2) + select.Text(3);
}

}  // namespace localserver

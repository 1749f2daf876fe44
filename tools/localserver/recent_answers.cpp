#include "tools/localserver/recent_answers.h"

namespace localserver {

RecentAnswers::RecentAnswers(Database& database, std::size_t capacity)
    : database(database), capacity(capacity) {}

void RecentAnswers::Remember(const std::string& envelopeDigest, const std::string& path,
                             const std::string& answer) {
    if (capacity == 0 || envelopeDigest.empty()) {
        return;
    }
    Statement(database,
              "INSERT INTO recent_answer (digest, path, answer) VALUES (?, ?, ?)"
              " ON CONFLICT (digest) DO NOTHING")
        .Bind(1, envelopeDigest)
        .Bind(2, path)
        .Bind(3, answer)
        .Run();
    if (database.Changes() > 0) {
        Statement(database, "DELETE FROM recent_answer WHERE seq <= ?")
            .Bind(1, database.LastInsertId() - static_cast<std::int64_t>(capacity))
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

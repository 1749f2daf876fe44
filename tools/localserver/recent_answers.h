#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/localserver/answer_pieces.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver {

// The answers of the latest calls by their envelope digest, so that a re-sent envelope (the
// same bytes once more) is answered as before, across restarts too. Each player's latest
// `perPlayer` answers are held, and the latest `withoutPlayer` of calls that belong to no
// player; older ones go, at most kPruneEvery later. Not locked: the game API holds the lock.
class RecentAnswers {
public:
    // Shared parts no held answer uses any more go here: a part only changes with the
    // fixtures, so a server's run adds at most one.
    RecentAnswers(Database& database, std::size_t perPlayer, std::size_t withoutPlayer);

    // `userNo` 0: the call belongs to no player.
    void Remember(std::int32_t userNo, const std::string& envelopeDigest, const std::string& path,
                  const AnswerPieces& answer);
    // The answer of that envelope on that path, if it is still held.
    std::optional<std::string> Find(const std::string& envelopeDigest,
                                    const std::string& path) const;

    static constexpr int kPruneEvery = 32;

private:
    bool HasPart(const std::string& digest) const;

    Database& database;
    std::size_t perPlayer;
    std::size_t withoutPlayer;
    // Answers kept since the player's (0: no player's) oldest were last let go.
    std::map<std::int32_t, int> sincePruned;
};

}  // namespace localserver

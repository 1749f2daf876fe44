#include "tools/localserver/player_schema.h"

#include <string>
#include <vector>

namespace localserver {
namespace {

// Step N takes a database of schema N-1 to N. Append steps; never change a released one.
const std::vector<std::vector<const char*>> kSteps = {
    {
        // The player's game state (user data, currencies, what it owns and plays) is the JSON
        // `state`; the columns are what calls look players up by.
        "CREATE TABLE player (user_no INTEGER PRIMARY KEY, device_id TEXT NOT NULL UNIQUE,"
        " token TEXT NOT NULL, migration_id TEXT NOT NULL, migration_salt BLOB NOT NULL,"
        " migration_digest BLOB NOT NULL, migration_failures INTEGER NOT NULL,"
        " highest_retry_key INTEGER NOT NULL, state TEXT NOT NULL)",
        "CREATE INDEX player_by_migration_id ON player (migration_id) WHERE migration_id <> ''",
        "CREATE INDEX player_by_token ON player (token) WHERE token <> ''",
        "CREATE TABLE issued_device (seq INTEGER PRIMARY KEY, device_id TEXT NOT NULL UNIQUE)",
        "CREATE TABLE recent_answer (seq INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE,"
        " path TEXT NOT NULL, answer TEXT NOT NULL)",
    },
    {
        // Every store order credited, so that no order is credited twice, whoever reports it.
        "CREATE TABLE store_order (order_id TEXT PRIMARY KEY, user_no INTEGER NOT NULL)",
    },
    {
        // Answers are kept per player (0: calls of no player), so that no other client's calls
        // push a player's answer out before its client has stopped retrying.
        "ALTER TABLE recent_answer ADD COLUMN user_no INTEGER NOT NULL DEFAULT 0",
        "CREATE INDEX recent_answer_by_user ON recent_answer (user_no, seq)",
    },
    {
        // Friend requests and friendships are relations between two players, one row each, so
        // that the two sides can never disagree; rows keep the order they were made in.
        "CREATE TABLE friend_request (from_user INTEGER NOT NULL, to_user INTEGER NOT NULL,"
        " PRIMARY KEY (from_user, to_user))",
        "CREATE INDEX friend_request_by_target ON friend_request (to_user)",
        "CREATE TABLE friendship (low_user INTEGER NOT NULL, high_user INTEGER NOT NULL,"
        " PRIMARY KEY (low_user, high_user), CHECK (low_user < high_user))",
        "CREATE INDEX friendship_by_high ON friendship (high_user)",
        // The server day of the latest stamina a player sent a friend.
        "CREATE TABLE stamina_gift (from_user INTEGER NOT NULL, to_user INTEGER NOT NULL,"
        " server_day INTEGER NOT NULL, PRIMARY KEY (from_user, to_user))",
    },
    {
        // Each player's best accepted score per ranking and period, and the players who left
        // the rankings (everyone else takes part); the latest listing each player was shown,
        // which is answered again until it is 30 s old.
        "CREATE TABLE ranking_score (ranking_id TEXT NOT NULL, period_id TEXT NOT NULL,"
        " user_no INTEGER NOT NULL, score INTEGER NOT NULL,"
        " PRIMARY KEY (ranking_id, period_id, user_no))",
        "CREATE TABLE ranking_leave (user_no INTEGER PRIMARY KEY)",
        "CREATE TABLE ranking_listing (user_no INTEGER PRIMARY KEY, listed_at INTEGER NOT NULL,"
        " answer TEXT NOT NULL)",
    },
    {
        // The closed ranking periods whose rank reward a player was settled, paid once each.
        "CREATE TABLE ranking_reward (user_no INTEGER NOT NULL, ranking_id TEXT NOT NULL,"
        " period_id TEXT NOT NULL, PRIMARY KEY (user_no, ranking_id, period_id))",
    },
    {
        // The play and deck behind each best ranking score (a "profile/highScore/info" answer
        // as JSON), empty for bests kept before plays were.
        "ALTER TABLE ranking_score ADD COLUMN play TEXT NOT NULL DEFAULT ''",
    },
    {
        // Each player's latest lotteries, a row a draw, so that a draw adds a row where it
        // rewrote a log inside the player's state; the logs kept there move here. `cards` is a
        // JSON object: `cardIds` in draw order and, for each, `convertedTo`.
        "CREATE TABLE gacha_draw (user_no INTEGER NOT NULL, draw_no INTEGER NOT NULL,"
        " gacha_id TEXT NOT NULL, payment_type TEXT NOT NULL, amount INTEGER NOT NULL,"
        " seed TEXT NOT NULL, table_version INTEGER NOT NULL, fixed_rare_min INTEGER NOT NULL,"
        " cards TEXT NOT NULL, drawn_at INTEGER NOT NULL,"
        " PRIMARY KEY (user_no, draw_no))",
        "INSERT OR IGNORE INTO gacha_draw SELECT p.user_no,"
        " coalesce(json_extract(e.value, '$.drawNo'), 0),"
        " coalesce(json_extract(e.value, '$.gachaId'), ''),"
        " coalesce(json_extract(e.value, '$.paymentType'), ''),"
        " coalesce(json_extract(e.value, '$.amount'), 0),"
        " coalesce(json_extract(e.value, '$.seed'), ''),"
        " coalesce(json_extract(e.value, '$.tableVersion'), 0),"
        " coalesce(json_extract(e.value, '$.fixedRareMin'), 0),"
        " json_object('cardIds', json(coalesce(json_extract(e.value, '$.cards'), '[]')),"
        " 'convertedTo', json(coalesce(json_extract(e.value, '$.convertedTo'), '[]'))),"
        " coalesce(json_extract(e.value, '$.at'), 0)"
        " FROM player p, json_each(p.state, '$.belongings.gacha.log') e",
        "UPDATE player SET state = json_remove(state, '$.belongings.gacha.log')"
        " WHERE json_type(state, '$.belongings.gacha.log') IS NOT NULL",
    },
    {
        // A long text many answers hold alike (the title's message master) is kept once, by
        // its digest: a kept answer is `answer`, then that part's text (`part` empty: none),
        // then `tail`.
        "CREATE TABLE answer_part (digest TEXT PRIMARY KEY, text TEXT NOT NULL)",
        "ALTER TABLE recent_answer ADD COLUMN part TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE recent_answer ADD COLUMN tail TEXT NOT NULL DEFAULT ''",
    },
};

std::int64_t CurrentVersion(Database& database) {
    Statement select(database, "SELECT version FROM schema_version");
    return select.Step() ? select.Integer(0) : 0;
}

}  // namespace

void MigratePlayerSchema(Database& database) {
    {
        Transaction transaction(database);
        database.Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        Statement count(database, "SELECT COUNT(*) FROM schema_version");
        if (count.Step() && count.Integer(0) == 0) {
            database.Execute("INSERT INTO schema_version (version) VALUES (0)");
        }
        transaction.Commit();
    }
    const auto known = static_cast<std::int64_t>(kSteps.size());
    const std::int64_t version = CurrentVersion(database);
    if (version > known) {
        throw DatabaseError("players database " + database.Name() + " has schema " +
                            std::to_string(version) + ", newer than this server's " +
                            std::to_string(known));
    }
    for (std::int64_t step = version; step < known; ++step) {
        Transaction transaction(database);
        for (const char* sql : kSteps[static_cast<std::size_t>(step)]) {
            database.Execute(sql);
        }
        Statement(database, "UPDATE schema_version SET version = ?").Bind(1, step + 1).Run();
        transaction.Commit();
    }
}

}  // namespace localserver

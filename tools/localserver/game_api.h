#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/common_request.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/log_checkpointer.h"
#include "tools/localserver/multiplayer_ledger.h"
#include "tools/localserver/players.h"
#include "tools/localserver/recent_answers.h"
#include "tools/localserver/sqlite_database.h"
#include "tools/localserver/store_receipt_key.h"

namespace localserver {

// The server's game state behind the envelope: runs the handler of a path on a deciphered
// call and makes the plain answer {common, response}, each call one transaction of the players
// database. Safe from any thread.
class GameApi {
public:
    struct Result {
        std::string answerJson;
        std::string tokenState;  // "null", "empty", "valid" or "invalid"
        std::string note;        // the handler's note for the log, or empty
        // The shared part `answerJson` holds at `partAt`, if any (the game API's own, kept as
        // long as it is).
        const SharedAnswerPart* part = nullptr;
        std::size_t partAt = 0;
    };

    // How many answers are kept for re-sends (each player's, and those of calls of no player),
    // and how many issued device ids wait to register, before the oldest go. A client re-sends
    // only its latest calls.
    static constexpr std::size_t kRecentAnswersPerPlayer = 32;
    static constexpr std::size_t kRecentAnswersWithoutPlayer = 512;
    static constexpr std::size_t kIssuedDeviceIds = 10000;

    // The server's clock: Unix milliseconds.
    using Clock = std::function<std::int64_t()>;
    static std::int64_t SystemClock();

    // `databaseFile` empty: the players live in memory, gone with the game API. Throws
    // DatabaseError when the file is not a players database this server can read.
    GameApi(Fixtures fixtures, const std::filesystem::path& databaseFile, Clock clock = SystemClock,
            std::size_t issuedDeviceIds = kIssuedDeviceIds);

    bool Knows(const std::string& path) const;
    // `envelopeDigest` names the request's bytes: the same digest on the same path is a
    // re-send, answered as the first time once its session holds; empty: never a re-send.
    Result Handle(const std::string& path, const Zavel::Common::Json::JsonObject& common,
                  const Zavel::Common::Json::JsonObject& body, const std::string& envelopeDigest);

    // The user number of the signed-in player whose session the token is; none for any other
    // token.
    std::optional<std::int32_t> SessionUserNo(const std::string& token);

    // The player of an unexpired multiplayer entry token ("multi/entry"); none for any other.
    std::optional<MultiplayerLedger::Entry> EntryPlayer(const std::string& token);
    // What entry tokens are signed with: servers given the same take each other's.
    void SignEntriesWith(engine::Bytes secret);
    // Keeps what a member earned in a room play for its bonus calls.
    void RecordRoomPlay(const RoomPlay& play);

    // Told, after the call, of each player whose session token a call replaced or ended; on
    // the calling thread, outside the lock. Set before the first call.
    void OnSessionEnded(std::function<void(std::int32_t userNo)> onEnded);

    // The store whose purchases "gemshop/complate" accepts; without one it accepts none.
    void TrustStoreKey(StoreReceiptKey key);

    // Reads a player under the lock (tests look at what the calls left behind).
    bool WithPlayer(const std::string& deviceId, const std::function<void(const Player&)>& read);

private:
    Result HandleInTransaction(const Handler* handler, const std::string& path,
                               const CommonRequest& common,
                               const Zavel::Common::Json::JsonObject& body,
                               const std::string& envelopeDigest, std::int64_t now,
                               std::vector<std::int32_t>& sessionsEnded, AnswerPieces& answer);

    std::mutex mutex;
    Fixtures fixtures;
    SharedAnswerPart messageMaster;
    Clock clock;
    Database database;
    LogCheckpointer checkpointer;
    Players players;
    RecentAnswers recentAnswers;
    MultiplayerLedger multiplayer;
    std::optional<StoreReceiptKey> storeKey;
    std::function<void(std::int32_t)> onSessionEnded;
};

}  // namespace localserver

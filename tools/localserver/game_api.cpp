/*
 * Runs one game call at a time: finds the player by device id, checks the session token, then
 * refuses, replays a remembered answer or runs the path's handler. The answer text is built before
 * the players are saved, and the database commit comes before the multiplayer ledger's. One mutex
 * guards the database, the loaded players and the ledger; joining the answer text and announcing
 * ended sessions happen after it is released. Loaded players last for a single call, so each way
 * out either saves or forgets them.
 */
#include "tools/localserver/game_api.h"

#include <algorithm>
#include <chrono>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/call.h"
#include "tools/localserver/common_request.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/scene_card_icons.h"

namespace localserver {
namespace {

std::string TokenState(const CommonRequest& common, const Player* player) {
    if (!common.token) {
        return "null";
    }
    if (common.token->empty()) {
        return "empty";
    }
    // A player whose stored token is empty has no session, so nothing can match it. An unknown
    // device also ends as "invalid" when it sends a token.
    return player != nullptr && !player->token.empty() && player->token == *common.token
               ? "valid"
               : "invalid";
}

Json::JsonValue NowTime(std::int64_t now) {
    return Text(Zavel::Common::Utility::DateTime::FromUnixMilliseconds(now).ToIsoString());
}

Json::JsonObject ErrorCommon(const ServerError& error, std::int64_t now) {
    Json::JsonObject report;
    Put(report, "code", Text(error.code));
    Put(report, "process", Text(error.process));
    Put(report, "message", Text(error.message));
    Json::JsonObject common;
    Put(common, "nowTime", NowTime(now));
    Put(common, "error", Object(std::move(report)));
    return common;
}

Json::JsonObject SuccessCommon(const Call& call, std::int64_t retryKey, std::int64_t now) {
    Json::JsonObject common;
    Put(common, "nowTime", NowTime(now));
    Put(common, "retryKey", Integer(retryKey));
    // Without a player the common part carries just the time and the retry key.
    if (call.player != nullptr) {
        if (call.tokenIssued) {
            Put(common, "token", Text(call.player->token));
        }
        Put(common, "userData", Object(call.player->UserDataJson()));
        if (call.withBadges) {
            Put(common, "badgeMap", Object(call.player->badgeMap));
        }
        if (!call.userVoiceList.empty()) {
            Put(common, "userVoiceList", Json::JsonValue(call.userVoiceList));
        }
    }
    return common;
}

// The answer's text, the message master (when the call sends it) last in "common" and not
// copied: it is the same for every call.
AnswerPieces AnswerText(const Json::JsonObject& common, const SharedAnswerPart* master,
                        const Json::JsonObject& response) {
    AnswerPieces pieces;
    pieces.head = "{\"common\":" + ToJsonText(common);
    if (master != nullptr) {
        // Drops the closing brace of "common" so that the master can go in as its last member; the
        // tail puts the brace back. A common of {"a":1} gives the head {"common":{"a":1,"msgMast":
        // and a tail starting with }. An empty common needs no comma.
        pieces.head.pop_back();
        pieces.head += common.members.empty() ? "\"msgMast\":" : ",\"msgMast\":";
        pieces.part = master;
        pieces.tail = "}";
    }
    pieces.tail += ",\"response\":" + ToJsonText(response) + "}";
    return pieces;
}

}  // namespace

std::int64_t GameApi::SystemClock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Members are built in the order the class declares them, so fixtures and database exist before
// the members that take them. The parameter has been moved from by then, which is why
// this->fixtures is used. The message master is turned into text once here and shared by the
// answers that carry it.
GameApi::GameApi(Fixtures fixtures, const std::filesystem::path& databaseFile, Clock clock,
                 std::size_t issuedDeviceIds)
    : fixtures(std::move(fixtures)),
      messageMaster(ToJsonText(this->fixtures.messageMaster)),
      clock(std::move(clock)),
      database(databaseFile),
      checkpointer(databaseFile),
      players(database, this->fixtures, issuedDeviceIds),
      recentAnswers(database, kRecentAnswersPerPlayer, kRecentAnswersWithoutPlayer) {}

bool GameApi::Knows(const std::string& path) const {
    return HandlerRegistry::Global().Find(path) != nullptr;
}

void GameApi::TrustStoreKey(StoreReceiptKey key) {
    std::lock_guard lock(mutex);
    storeKey = std::move(key);
}

GameApi::Result GameApi::Handle(const std::string& path, const Json::JsonObject& commonJson,
                                const Json::JsonObject& body, const std::string& envelopeDigest) {
    const Handler* handler = HandlerRegistry::Global().Find(path);
    const CommonRequest common = CommonRequest::From(commonJson);
    std::vector<std::int32_t> ended;
    Result result;
    AnswerPieces answer;
    {
        std::lock_guard lock(mutex);
        const std::int64_t now = clock();
        Transaction transaction(database);
        players.BeginCall(now);
        try {
            result = HandleInTransaction(handler, path, common, body, envelopeDigest, now, ended,
                                         answer);
            // The database commits first: if that throws, the ledger has not committed yet and is
            // rolled back with it.
            transaction.Commit();
            multiplayer.CommitCall();
        } catch (...) {
            // Loaded players and the ledger live in memory, so they are reset by hand; otherwise a
            // failed call's changes could show up in the next one.
            players.ForgetLoaded();
            multiplayer.RollBackCall();
            throw;
        }
    }
    // Outside the lock: the joined text of a title answer is some 60 KB.
    result.answerJson = answer.Joined();
    // The shared part begins right where the head ends, so the head's size is its offset in the
    // joined text.
    result.part = answer.part;
    result.partAt = answer.head.size();
    checkpointer.CatchUp(database.LogFrames());
    if (onSessionEnded) {
        // Reached only after a commit, so a call that threw announces nothing. The mutex is free
        // here, and a callback may call back into this object without deadlock.
        for (const std::int32_t userNo : ended) {
            onSessionEnded(userNo);
        }
    }
    return result;
}

void GameApi::OnSessionEnded(std::function<void(std::int32_t)> onEnded) {
    onSessionEnded = std::move(onEnded);
}

GameApi::Result GameApi::HandleInTransaction(const Handler* handler, const std::string& path,
                                             const CommonRequest& common,
                                             const Json::JsonObject& body,
                                             const std::string& envelopeDigest, std::int64_t now,
                                             std::vector<std::int32_t>& sessionsEnded,
                                             AnswerPieces& answer) {
    Player* player = common.deviceId.empty() ? nullptr : players.ByDevice(common.deviceId);
    // The token state is taken before the handler runs, so it describes the token as received even
    // if the handler then replaces it.
    Result result{"", TokenState(common, player), ""};
    answer = {};

    Call call{common, body, fixtures, players, player};
    call.storeKey = storeKey ? &*storeKey : nullptr;
    call.now = now;
    call.multiplayer = &multiplayer;
    if (handler == nullptr) {
        call.Fail("badRequest");
    } else if (handler->session == Session::Needed && result.tokenState != "valid") {
        // Before any re-send: a replay without the session gets nothing of the player's.
        call.player = nullptr;
        call.Fail("noSession");
    } else if (auto previous = handler->resend == Resend::FirstAnswer
                                   ? recentAnswers.Find(envelopeDigest, path)
                                   : std::nullopt) {
        // A manual retry re-sends the same bytes: answer as before and change nothing twice.
        answer.head = std::move(*previous);
        // A replay drops the loaded players unsaved and returns early, so neither the retry key
        // nor the list of ended sessions changes.
        players.ForgetLoaded();
        return result;
    } else {
        handler->run(call);
        PutSceneCardRarities(call.response, fixtures);
    }

    // The key never goes down: with 12 stored, a request with 9 is answered 12, and one with 13 is
    // answered 13 and stored. Without a player the request's own key comes back.
    const std::int64_t highest =
        std::max(common.retryKey, call.player != nullptr ? call.player->highestRetryKey : 0);
    // An error answer leaves out whatever the handler had put in its response. Player changes made
    // before call.Fail are still saved below; only an exception undoes them.
    answer = call.error
                 ? AnswerText(ErrorCommon(*call.error, now), nullptr, {})
                 : AnswerText(SuccessCommon(call, highest, now),
                              call.withMessageMaster ? &messageMaster : nullptr, call.response);
    result.note = std::move(call.note);

    if (call.player != nullptr) {
        call.player->highestRetryKey = highest;
    }
    // Saving forgets the loaded players.
    const std::int32_t userNo = call.player != nullptr ? call.player->userNo : 0;
    sessionsEnded = players.SaveLoaded();
    // A refusal for lack of a session is not remembered, so the same bytes can still run once the
    // session holds. Other errors of FirstAnswer handlers are remembered like successes.
    if (handler != nullptr && handler->resend == Resend::FirstAnswer &&
        !(handler->session == Session::Needed && call.player == nullptr)) {
        recentAnswers.Remember(userNo, envelopeDigest, path, answer);
    }
    return result;
}

std::optional<std::int32_t> GameApi::SessionUserNo(const std::string& token) {
    std::lock_guard lock(mutex);
    return players.SessionUserNo(token);
}

std::optional<MultiplayerLedger::Entry> GameApi::EntryPlayer(const std::string& token) {
    std::lock_guard lock(mutex);
    const std::int64_t now = clock();
    const std::optional<std::int32_t> userNo = multiplayer.EntryUserNo(token, now);
    if (!userNo) {
        return std::nullopt;
    }
    players.BeginCall(now);
    const Player* player = players.ByUserNo(*userNo);
    std::optional<MultiplayerLedger::Entry> entry;
    if (player != nullptr) {
        const Json::JsonObject* fixture = ObjectAt(fixtures.multiplayerRoom, "entry");
        // The entry is filled before ForgetLoaded, after which the player pointer must not be
        // used. Nothing is saved, as this is only a read.
        entry = MultiplayerLedger::Entry{
            player->userNo, player->nickName,
            fixture != nullptr ? TextAt(*fixture, "charaCardId").value_or("") : ""};
    }
    players.ForgetLoaded();
    return entry;
}

void GameApi::SignEntriesWith(engine::Bytes secret) {
    std::lock_guard lock(mutex);
    multiplayer.SignWith(std::move(secret));
}

void GameApi::RecordRoomPlay(const RoomPlay& play) {
    std::lock_guard lock(mutex);
    multiplayer.Record(play);
}

bool GameApi::WithPlayer(const std::string& deviceId,
                         const std::function<void(const Player&)>& read) {
    std::lock_guard lock(mutex);
    players.BeginCall(clock());
    const Player* player = players.ByDevice(deviceId);
    if (player != nullptr) {
        // Runs with the mutex held, so the callback must not call back into this object, nor keep
        // the reference, since the player is forgotten right after.
        read(*player);
    }
    players.ForgetLoaded();
    return player != nullptr;
}

}  // namespace localserver

#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/players.h"
#include "tools/localserver/recent_answers.h"

namespace localserver {

// The server's game state behind the envelope: runs the handler of a path on a deciphered
// call and makes the plain answer {common, response}. Safe from any thread.
class GameApi {
public:
    struct Result {
        std::string answerJson;
        std::string tokenState;  // "null", "empty", "valid" or "invalid"
    };

    // How many answers are kept for re-sends, and how many issued device ids wait to
    // register, before the oldest go.
    static constexpr std::size_t kRecentAnswers = 512;
    static constexpr std::size_t kIssuedDeviceIds = 10000;

    explicit GameApi(Fixtures fixtures, std::size_t issuedDeviceIds = kIssuedDeviceIds);

    bool Knows(const std::string& path) const;
    // `envelopeDigest` names the request's bytes: the same digest on the same path is a
    // re-send, answered as the first time once its session holds; empty: never a re-send.
    Result Handle(const std::string& path, const Zavel::Common::Json::JsonObject& common,
                  const Zavel::Common::Json::JsonObject& body, const std::string& envelopeDigest);

    // Reads a player under the lock (tests look at what the calls left behind).
    bool WithPlayer(const std::string& deviceId, const std::function<void(const Player&)>& read);

private:
    std::mutex mutex;
    Fixtures fixtures;
    Players players;
    RecentAnswers recentAnswers{kRecentAnswers};
};

}  // namespace localserver

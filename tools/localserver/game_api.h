#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/players.h"

namespace localserver {

// The server's game state behind the envelope: runs the handler of a path on a deciphered
// call and makes the plain answer {common, response}. Safe from any thread.
class GameApi {
public:
    struct Result {
        std::string answerJson;
        std::string tokenState;  // "null", "empty", "valid" or "invalid"
    };

    explicit GameApi(Fixtures fixtures);

    bool Knows(const std::string& path) const;
    Result Handle(const std::string& path, const Zavel::Common::Json::JsonObject& common,
                  const Zavel::Common::Json::JsonObject& body);

    // Reads a player under the lock (tests look at what the calls left behind).
    bool WithPlayer(const std::string& deviceId, const std::function<void(const Player&)>& read);

private:
    std::mutex mutex;
    Fixtures fixtures;
    Players players{fixtures};
};

}  // namespace localserver

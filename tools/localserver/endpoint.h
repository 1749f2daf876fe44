#pragma once

#include <functional>
#include <mutex>

#include "tools/localserver/fault_table.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/http_exchange.h"
#include "tools/localserver/request_log.h"
#include "tools/localserver/server_keys.h"

namespace localserver {

// An answer and what the request log keeps of its request.
struct ServedRequest {
    OutgoingAnswer answer;
    LoggedRequest entry;
};

// What the server does with one HTTP request, apart from the connection: checks the method
// and path, opens the envelope, applies a fault or runs the game API, seals the answer and
// logs the request.
class Endpoint {
public:
    Endpoint(const ServerKeys& keys, GameApi& api, FaultTable& faults, RequestLog& log,
             std::function<void(const LoggedRequest&)> onRequest);

    // All but the logging. Safe from any thread, so that the server opens envelopes and seals
    // answers (its costliest work: the key's RSA, the ciphers, the compression) on several
    // threads at once, while the game API runs one call at a time.
    ServedRequest Handle(const IncomingRequest& request);
    // Logs a request that Handle served, before the answer goes; from any thread, one entry
    // at a time.
    void Record(LoggedRequest entry);

private:
    OutgoingAnswer Answer(const IncomingRequest& request, LoggedRequest& entry);

    const ServerKeys& keys;
    GameApi& api;
    FaultTable& faults;
    RequestLog& log;
    std::function<void(const LoggedRequest&)> onRequest;
    std::mutex recording;
};

}  // namespace localserver

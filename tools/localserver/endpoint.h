#pragma once

#include <functional>

#include "tools/localserver/fault_table.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/http_exchange.h"
#include "tools/localserver/request_log.h"
#include "tools/localserver/server_keys.h"

namespace localserver {

// What the server does with one HTTP request, apart from the connection: checks the method
// and path, opens the envelope, applies a fault or runs the game API, seals the answer and
// logs the request. Safe from any thread.
class Endpoint {
public:
    Endpoint(const ServerKeys& keys, GameApi& api, FaultTable& faults, RequestLog& log,
             std::function<void(const LoggedRequest&)> onRequest);

    OutgoingAnswer Serve(const IncomingRequest& request);

private:
    OutgoingAnswer Answer(const IncomingRequest& request, LoggedRequest& entry);

    const ServerKeys& keys;
    GameApi& api;
    FaultTable& faults;
    RequestLog& log;
    std::function<void(const LoggedRequest&)> onRequest;
};

}  // namespace localserver

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "engine/net/curl_worker.h"
#include "engine/net/http_request.h"
#include "engine/net/tls_trust.h"

namespace engine {

struct HttpClientSettings {
    TlsTrust trust;
    // Transfers in flight at once; the rest wait in the order sent.
    int maxTransfers = 6;
    // A longer answer fails as Network rather than exhausting memory.
    std::size_t maxResponseBytes = std::size_t{256} << 20;
};

// Runs HTTP requests over libcurl on a worker thread and completes them on the
// thread that calls Poll: the main thread, once per frame, so results and
// callbacks never meet game state from another thread.
class HttpClient {
public:
    explicit HttpClient(HttpClientSettings settings = {});
    // Unfinished requests are dropped; their callbacks never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; each request is sent once. The client holds it weakly:
    // dropping the last reference cancels the transfer, so a request owned by a
    // destroyed object can never call back into it.
    void Send(const std::shared_ptr<HttpRequest>& request);

    // Hands over finished transfers, brings progress up to date, then ends the
    // requests whose time-out or stall time has passed on Clock::Current(). An exception from a
    // callback propagates; requests not handed over yet stay for the next Poll.
    void Poll();

    // Blocks until a transfer finishes or `seconds` pass, for tools and tests
    // that have no frame loop. Results still wait for Poll.
    void WaitForResults(double seconds);

    // Requests sent and not yet handed over.
    std::size_t PendingCount() const { return pending.size(); }

private:
    struct Pending {
        std::weak_ptr<HttpRequest> request;
        double deadline;  // 0: none
        std::shared_ptr<TransferProgress> progress;
        double lastByteAt;
        std::uint64_t lastReceived = 0;
        bool ended = false;  // timed out, its ending queued
    };

    void Deliver(HttpRequest& request, CurlOutcome outcome);

    std::shared_ptr<CurlWorker> worker;
    std::map<std::uint64_t, Pending> pending;
    std::deque<CurlOutcome> arrived;
    std::uint64_t nextId = 1;
};

}  // namespace engine

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_request.h"
#include "engine/net/tls_trust.h"

namespace engine {

// Counted by the worker as bytes arrive, read by the client at each Poll.
struct TransferProgress {
    std::atomic<std::uint64_t> received{0};
    // The length the server announced; -1 until known or when it announced none.
    std::atomic<std::int64_t> expected{-1};
};

// What the worker needs to run one transfer.
struct CurlOrder {
    std::uint64_t id = 0;
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    std::vector<std::uint8_t> body;
    // Not empty: the answer body goes to this file rather than to memory.
    std::string responseFile;
    std::shared_ptr<TransferProgress> progress;
};

struct CurlOutcome {
    std::uint64_t id = 0;
    HttpFailure failure = HttpFailure::None;
    long statusCode = 0;
    std::string errorText;
    std::vector<std::uint8_t> body;
};

// A libcurl multi handle driven by a thread of its own. Orders and
// cancellations come in from any thread; outcomes wait until taken.
class CurlWorker {
public:
    CurlWorker(TlsTrust trust, int maxTransfers, std::size_t maxResponseBytes);
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void Start(CurlOrder order);
    // A cancelled transfer yields no outcome.
    void Cancel(std::uint64_t id);
    std::vector<CurlOutcome> TakeOutcomes();
    void WaitForOutcomes(double seconds);

private:
    struct Transfer;

    void Run();
    void Wake();

    const TlsTrust trust;
    const std::size_t maxActive;
    const std::size_t maxResponseBytes;
    void* multi;

    std::mutex mutex;
    std::condition_variable outcomeArrived;
    std::deque<CurlOrder> orders;
    std::vector<std::uint64_t> cancels;
    std::vector<CurlOutcome> outcomes;
    bool stopping = false;

    std::thread thread;
};

}  // namespace engine

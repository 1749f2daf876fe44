#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_request.h"
#include "engine/net/tls_trust.h"

namespace engine {

// What the worker needs to run one transfer.
struct CurlOrder {
    std::uint64_t id = 0;
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    std::vector<std::uint8_t> body;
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

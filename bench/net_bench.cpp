// HTTP round trips and WebSocket messages over loopback, TLS included.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

#include "engine/net/http_client.h"
#include "engine/net/web_socket.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/loopback_tls.h"
#include "tests/support/loopback_web_socket_server.h"

namespace {

using namespace engine;

// The members build on one another in this order: the authority signs the certificate, and the
// file holds that same authority's PEM, so a client given the file accepts a server showing the
// certificate.
struct Trust {
    loopback::TestAuthority authority{"Zavel Bench Authority"};
    loopback::TestCertificate certificate = authority.IssueForLoopback();
    loopback::TempFile caFile{authority.CertificatePem()};
};

// One request at a time, as the game's API calls go; connections are reused.
void BM_HttpRoundTrip(benchmark::State& state) {
    const bool tls = state.range(0) != 0;
    Trust trust;
    // The server is handed a pointer into trust, so trust is declared first and destroyed last.
    // Argument 0 passes null and serves plain HTTP.
    loopback::LoopbackHttpServer server(
        tls ? &trust.certificate : nullptr, [](const loopback::RecordedRequest&) {
            return loopback::CannedAnswer{200, std::string(512, 'a')};
        });
    HttpClientSettings settings;
    settings.trust.caFile = trust.caFile.Path();
    HttpClient client(settings);
    for (auto _ : state) {
        auto request = std::make_shared<HttpRequest>(HttpMethod::Post, server.Url("/api"));
        request->AddHeader("Content-Type", "application/json");
        request->SetBody(std::vector<std::uint8_t>(256, 'b'));
        client.Send(request);
        // A wait may end with nothing finished, so completion is tested again after each Poll
        // instead of being taken from the wait.
        while (!request->IsDone()) {
            client.WaitForResults(1.0);
            client.Poll();
        }
        if (request->StatusCode() != 200) {
            state.SkipWithError(request->ErrorText().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HttpRoundTrip)->ArgName("tls")->Arg(0)->Arg(1)->UseRealTime();

// Counts echoed bytes on the socket's thread and wakes the bench thread.
class EchoCounter {
public:
    // The callbacks capture this, so the counter has to outlive the socket that holds them.
    WebSocketCallbacks Callbacks() {
        WebSocketCallbacks callbacks;
        callbacks.onConnected = [this] { Bump(0, true); };
        callbacks.onMessages = [this](WebSocketSegments segments) {
            // This local hides the member of the same name, which is left to Bump to change under
            // the mutex, once for the whole delivery.
            std::size_t bytes = 0;
            for (const auto& segment : segments) {
                bytes += segment.size();
            }
            Bump(bytes, false);
        };
        return callbacks;
    }

    void WaitForBytes(std::size_t total) {
        std::unique_lock lock(mutex);
        // The count is never reset, so total is a running sum since the start. Testing it under
        // the lock also covers bytes that arrived before the wait began.
        changed.wait(lock, [&] { return bytes >= total; });
    }

    void WaitConnected() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return connected; });
    }

private:
    void Bump(std::size_t more, bool open) {
        {
            std::lock_guard lock(mutex);
            bytes += more;
            // Or-ing keeps the flag set when later byte deliveries pass false.
            connected = connected || open;
        }
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t bytes = 0;
    bool connected = false;
};

// Batches of 100 messages of 256 bytes sent, echoed and received over wss.
void BM_WebSocketMessages(benchmark::State& state) {
    constexpr std::size_t kBatch = 100;
    constexpr std::size_t kSize = 256;
    Trust trust;
    loopback::LoopbackWebSocketServer server(&trust.certificate,
                                             loopback::WebSocketServerMode::Echo);
    EchoCounter counter;
    WebSocketSettings settings;
    settings.trust.caFile = trust.caFile.Path();
    WebSocket socket(server.Url("/ws?t=bench"), settings, counter.Callbacks());
    socket.Connect();
    // Connecting and the TLS handshake finish here, before the timed loop.
    counter.WaitConnected();
    std::size_t expected = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kBatch; ++i) {
            socket.Send(std::vector<std::uint8_t>(kSize, 'm'));
        }
        // Each batch adds 100 * 256 = 25,600 bytes, so the third iteration waits for 76,800,
        // however the echoes are split into segments.
        expected += kBatch * kSize;
        counter.WaitForBytes(expected);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBatch));
}
// Wall time is used because much of the work runs on other threads while this one sleeps in the
// wait.
BENCHMARK(BM_WebSocketMessages)->UseRealTime();

}  // namespace

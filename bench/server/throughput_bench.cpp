// The local game server's throughput: calls answered a second with N calls in flight, each
// client on its own keep-alive TLS connection, as the game's transfers reach it. Every call is
// a fresh envelope with a key of its own, as the client makes them, so that none is taken for a
// re-send. The clients are plain libcurl handles with envelopes made before the clock starts:
// what is timed is the server's side.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <barrier>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/crypto/base64.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/rsa_public_key.h"
#include "engine/crypto/secure_random.h"
#include "tests/support/key_folder.h"
#include "tools/localserver/envelope_cipher.h"
#include "tools/localserver/server.h"

namespace {

struct Envelope {
    std::string xEnc;
    std::string xCommon;
    std::string body;
};

Envelope MakeEnvelope(const engine::RsaPublicKey& publicKey, const std::string& bodyJson) {
    // A request key is 16 hexadecimal digits, as the client makes it.
    const std::string key = engine::ToHex(engine::SecureRandomBytes(8));
    return {engine::Base64Encode(publicKey.EncryptPkcs1(engine::BytesFromString(key))),
            engine::Base64Encode(engine::BytesFromString(localserver::EncipherText("{}", key))),
            localserver::EncipherText(bodyJson, key)};
}

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// One client: a libcurl handle that keeps its TLS connection to the server between calls.
class Client {
public:
    Client(const std::string& url, const std::string& certificatePem) : url(url) {
        handle = curl_easy_init();
        curl_blob ca{const_cast<char*>(certificatePem.data()), certificatePem.size(),
                     CURL_BLOB_COPY};
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &ca);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Discard);
        curl_easy_setopt(handle, CURLOPT_URL, this->url.c_str());
    }
    ~Client() { curl_easy_cleanup(handle); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // True when the server answered 200.
    bool Call(const Envelope& envelope) {
        const std::string enc = "X-ENC: " + envelope.xEnc;
        const std::string common = "X-COMMON: " + envelope.xCommon;
        curl_slist* headers = curl_slist_append(nullptr, enc.c_str());
        headers = curl_slist_append(headers, common.c_str());
        headers = curl_slist_append(headers, "Content-Type: text/plain");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, envelope.body.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(envelope.body.size()));
        const CURLcode done = curl_easy_perform(handle);
        curl_slist_free_all(headers);
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return done == CURLE_OK && status == 200;
    }

private:
    std::string url;
    CURL* handle = nullptr;
};

// N title/info calls in flight a round, the players kept on disk as scripts/run keeps them.
void BM_LocalServerTitleInfoInFlight(benchmark::State& state) {
    const auto inFlight = static_cast<std::size_t>(state.range(0));
    const Zavel::TestSupport::KeyFolder folder("zavel-bench-throughput");
    localserver::ServerOptions options;
    options.keyFolder = folder.Keys();
    options.dataFolder = folder.Root() / "data";
    std::filesystem::create_directories(options.dataFolder);
    localserver::Server server(options);
    const auto publicKey = engine::RsaPublicKey::FromBase64(server.Keys().rsa.ModulusBase64(),
                                                            server.Keys().rsa.ExponentBase64());

    const auto rounds = static_cast<std::size_t>(state.max_iterations);
    std::vector<std::vector<Envelope>> envelopes(inFlight);
    for (auto& calls : envelopes) {
        for (std::size_t i = 0; i < rounds; ++i) {
            calls.push_back(MakeEnvelope(publicKey, R"({"osType":"android","appVer":"2.3.4"})"));
        }
    }
    std::vector<std::unique_ptr<Client>> clients;
    for (std::size_t c = 0; c < inFlight; ++c) {
        clients.push_back(std::make_unique<Client>(server.BaseAddress() + "title/info",
                                                   server.Keys().tlsCertificatePem));
        // Each connection is opened, and its TLS handshake done, before the clock starts.
        if (!clients.back()->Call(MakeEnvelope(publicKey, "{}"))) {
            state.SkipWithError("the server did not answer");
            return;
        }
    }

    // The main thread starts each round and waits for its end; the clients call in between.
    std::barrier roundStart(static_cast<std::ptrdiff_t>(inFlight) + 1);
    std::barrier roundEnd(static_cast<std::ptrdiff_t>(inFlight) + 1);
    std::atomic<bool> failed = false;
    std::vector<std::thread> threads;
    for (std::size_t c = 0; c < inFlight; ++c) {
        threads.emplace_back([&, c] {
            for (std::size_t round = 0; round < rounds; ++round) {
                roundStart.arrive_and_wait();
                if (!clients[c]->Call(envelopes[c][round])) {
                    failed = true;
                }
                roundEnd.arrive_and_wait();
            }
        });
    }
    for (auto _ : state) {
        roundStart.arrive_and_wait();
        roundEnd.arrive_and_wait();
    }
    for (auto& thread : threads) {
        thread.join();
    }
    if (failed) {
        state.SkipWithError("a call did not answer 200");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inFlight));
}
BENCHMARK(BM_LocalServerTitleInfoInFlight)
    ->ArgName("calls")
    ->Arg(1)
    ->Arg(6)
    ->Arg(24)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

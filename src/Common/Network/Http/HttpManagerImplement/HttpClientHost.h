#pragma once

#include <cstddef>
#include <memory>

#include "Common/SingletonComponent.h"
#include "engine/net/http_client.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// The HTTP clients of the game API and of the content server, kept across scenes and
// completed in the frame's network phase. They trust the CA file of HttpSettings only.
class HttpClientHost : public SingletonComponent<HttpClientHost> {
public:
    // An answer is Base64 of a gzipped plain text of at most 64 MiB, and master JSON packs to
    // well under a third of its size: a longer answer is refused as a network failure while
    // it arrives, instead of being held and decoded on the main thread.
    static constexpr std::size_t MaxAnswerBytes = std::size_t{32} << 20;
    // A content file (a bundle, a list, a movie's bundle) is bounded on its own: far larger
    // than any answer, still short of exhausting memory.
    static constexpr std::size_t MaxContentBytes = std::size_t{512} << 20;

    engine::HttpClient& Client();
    engine::HttpClient& ContentClient();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::HttpClient> client;
    std::shared_ptr<engine::HttpClient> contentClient;
    int systemId = 0;
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement

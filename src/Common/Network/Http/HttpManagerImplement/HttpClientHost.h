#pragma once

#include <memory>

#include "Common/SingletonComponent.h"
#include "engine/net/http_client.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// The one HTTP client of the game API, kept across scenes and completed in
// the frame's network phase. It trusts the CA file of HttpSettings only.
class HttpClientHost : public SingletonComponent<HttpClientHost> {
public:
    engine::HttpClient& Client();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::HttpClient> client;
    int systemId = 0;
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement

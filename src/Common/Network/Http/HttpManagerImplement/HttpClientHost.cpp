#include "Common/Network/Http/HttpManagerImplement/HttpClientHost.h"

#include "Common/Network/Http/HttpSettings.h"
#include "engine/core/runtime.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

engine::HttpClient& HttpClientHost::Client() {
    if (!client) {
        engine::HttpClientSettings settings;
        settings.trust.caFile = HttpSettings::Current().caFile;
        settings.maxResponseBytes = MaxAnswerBytes;
        client = std::make_shared<engine::HttpClient>(settings);
    }
    return *client;
}

void HttpClientHost::OnCreate() {
    if (!ClaimSingleton(SecondInstance::DestroyComponent)) {
        return;
    }
    systemId = engine::Runtime::Current().AddSystem(engine::FramePhase::Network, [this] {
        if (client) {
            client->Poll();
        }
    });
}

void HttpClientHost::OnDestroy() {
    if (systemId != 0) {
        engine::Runtime::Current().RemoveSystem(systemId);
    }
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement

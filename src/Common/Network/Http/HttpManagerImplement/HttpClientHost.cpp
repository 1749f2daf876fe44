#include "Common/Network/Http/HttpManagerImplement/HttpClientHost.h"

#include "Common/Network/Http/HttpSettings.h"
#include "engine/core/runtime.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

namespace {

engine::HttpClient& Made(std::shared_ptr<engine::HttpClient>& slot, std::size_t maxBytes) {
    if (!slot) {
        engine::HttpClientSettings settings;
        settings.trust.caFile = HttpSettings::Current().caFile;
        settings.maxResponseBytes = maxBytes;
        slot = std::make_shared<engine::HttpClient>(settings);
    }
    return *slot;
}

}  // namespace

engine::HttpClient& HttpClientHost::Client() {
    return Made(client, MaxAnswerBytes);
}

engine::HttpClient& HttpClientHost::ContentClient() {
    return Made(contentClient, MaxContentBytes);
}

void HttpClientHost::OnCreate() {
    if (!ClaimSingleton(SecondInstance::DestroyComponent)) {
        return;
    }
    systemId = engine::Runtime::Current().AddSystem(engine::FramePhase::Network, [this] {
        for (const auto& polled : {client, contentClient}) {
            if (polled) {
                polled->Poll();
            }
        }
    });
}

void HttpClientHost::OnDestroy() {
    if (systemId != 0) {
        engine::Runtime::Current().RemoveSystem(systemId);
    }
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement

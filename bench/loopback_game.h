// The client and the local game server in one process over loopback TLS, for the benchmarks
// of calls and of multiplayer messages against the local endpoint.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"
#include "Common/Network/Http/HttpManagerImplement/HttpClientHost.h"
#include "Common/Network/Http/HttpManagerImplement/RetryKeyManager.h"
#include "Common/Network/Http/HttpSettings.h"
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"
#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Common/Network/Http/Protocol/UserFirstRequest.h"
#include "Common/Network/Http/Protocol/UserFirstResponse.h"
#include "Common/Network/Http/Protocol/UserRegistrationRequest.h"
#include "Common/Network/Http/Protocol/UserRegistrationResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/User/UserManager.h"
#include "engine/core/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/harness.h"
#include "tests/network/FakePipelineHost.h"
#include "tests/support/key_folder.h"
#include "tools/localserver/server.h"

namespace bench {

using namespace Zavel::Common::Network::Http;
using namespace Zavel::Common::Network::Http::Protocol;
using namespace Zavel::Common::Network::Http::HttpManagerImplement;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;

// The server's keys in a temporary folder made once per run; the client's stored settings
// live there too, never in the user's own.
inline const Zavel::TestSupport::KeyFolder& Folder() {
    static const Zavel::TestSupport::KeyFolder folder("zavel-bench");
    return folder;
}

// The client's process-wide state as at a fresh start of the game.
class ClientRig {
public:
    explicit ClientRig(const std::filesystem::path& settingsFile) {
        engine::Log::SetEcho(false);
        engine::StoredSettings::SetSharedPath(Folder().Root() / "prefs");
        SavePrefs::DeleteAll();
        HttpSettings::SetCurrent(HttpSettings::Load(settingsFile));
        IHttpPipelineHost::SetCurrent(host);
        CommonTokenManager::Reset();
        RetryKeyManager::SetRetryKey(0);
        Zavel::Common::User::UserManager::Reset();
    }
    ~ClientRig() { IHttpPipelineHost::SetCurrent(nullptr); }
    ClientRig(const ClientRig&) = delete;
    ClientRig& operator=(const ClientRig&) = delete;

    std::shared_ptr<Zavel::TestSupport::FakePipelineHost> host =
        std::make_shared<Zavel::TestSupport::FakePipelineHost>();
    engine::testing::Harness harness;
};

inline localserver::ServerOptions OnBenchKeys() {
    localserver::ServerOptions options;
    options.keyFolder = Folder().Keys();
    return options;
}

// The client and the local game server in one process, talking over loopback TLS.
class LoopbackGame {
public:
    // Sends a call; `answered` counts its answer, `failed` its error callback.
    template <class TReq, class TRes>
    void Send(const TReq& request, int& answered, int& failed) {
        RequestOption option;
        option.ErrorCallback = [&failed] { ++failed; };
        HttpManager::SendRequest<TReq, TRes>(
            request, [&answered](const TRes&) { ++answered; }, option);
    }

    // Steps frames without moving the clock until `done` holds, sleeping only while a
    // transfer is on the wire. False on a dialog, an error callback or a generous bound.
    bool Pump(const std::function<bool()>& done, const int& failed) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (true) {
            client.harness.StepFrames(1, 0.0);
            if (done()) {
                return true;
            }
            if (failed > 0 || !client.host->dialogs.empty() ||
                std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            for (engine::HttpClient* http : {&HttpClientHost::Instance()->Client(),
                                             &HttpClientHost::Instance()->ContentClient()}) {
                if (http->PendingCount() > 0) {
                    http->WaitForResults(0.1);
                    break;
                }
            }
        }
    }

    template <class TReq, class TRes>
    bool Call(const TReq& request) {
        int answered = 0;
        int failed = 0;
        Send<TReq, TRes>(request, answered, failed);
        const bool ok = Pump([&] { return answered == 1; }, failed);
        client.host->serverTimes.clear();
        return ok;
    }

    // title/info, user/first, user/registration, then the device id stored as the title
    // flow stores it: a session.
    bool Register() {
        if (!Call<TitleInfoRequest, TitleInfoResponse>(TitleInfo())) {
            return false;
        }
        std::string deviceId;
        HttpManager::SendRequest<UserFirstRequest, UserFirstResponse>(
            {}, [&deviceId](const UserFirstResponse& answer) { deviceId = answer.deviceId; });
        const int failed = 0;
        if (!Pump([&] { return !deviceId.empty(); }, failed)) {
            return false;
        }
        if (!Call<UserRegistrationRequest, UserRegistrationResponse>({deviceId})) {
            return false;
        }
        SavePrefs::Set(SaveKey::DeviceId, deviceId);
        return true;
    }

    // As at a first start: no device id stored yet.
    static TitleInfoRequest TitleInfo() {
        TitleInfoRequest request;
        request.osType = "android";
        request.appVer = "2.3.4";
        return request;
    }

    localserver::Server server{OnBenchKeys()};
    ClientRig client{server.WriteClientSettings()};
};

}  // namespace bench

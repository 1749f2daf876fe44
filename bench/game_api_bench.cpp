// The game API through the whole envelope: calls per second through HttpManager against the
// local game server on loopback TLS, and the client's own cost of one envelope without a
// network (building an encrypted request, reading an encrypted answer into its record).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/HttpManagerImplement/AESEncryptor.h"
#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"
#include "Common/Network/Http/HttpManagerImplement/EncryptManager.h"
#include "Common/Network/Http/HttpManagerImplement/FullResponseData.h"
#include "Common/Network/Http/HttpManagerImplement/HttpClientHost.h"
#include "Common/Network/Http/HttpManagerImplement/RSAEncryptor.h"
#include "Common/Network/Http/HttpManagerImplement/RequestProcessorBase.h"
#include "Common/Network/Http/HttpManagerImplement/RetryKeyManager.h"
#include "Common/Network/Http/HttpSettings.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/SettingInfoRequest.h"
#include "Common/Network/Http/Protocol/SettingInfoResponse.h"
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"
#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Common/Network/Http/Protocol/UserFirstRequest.h"
#include "Common/Network/Http/Protocol/UserFirstResponse.h"
#include "Common/Network/Http/Protocol/UserRegistrationRequest.h"
#include "Common/Network/Http/Protocol/UserRegistrationResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/User/UserManager.h"
#include "allocation_counter.h"
#include "engine/core/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/harness.h"
#include "tests/network/FakePipelineHost.h"
#include "tests/support/key_folder.h"
#include "tools/localserver/client_settings.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/server.h"

namespace {

using namespace Zavel::Common::Network::Http;
using namespace Zavel::Common::Network::Http::Protocol;
using namespace Zavel::Common::Network::Http::HttpManagerImplement;
using Zavel::Common::Json::JsonConverter;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;

// The server's keys in a temporary folder made once per run; the client's stored settings
// live there too, never in the user's own.
const Zavel::TestSupport::KeyFolder& Folder() {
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

localserver::ServerOptions OnBenchKeys() {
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
            engine::HttpClient& http = HttpClientHost::Instance()->Client();
            if (http.PendingCount() > 0) {
                http.WaitForResults(0.1);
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

// One call at a time, as the game makes them: each waits for its answer.
template <class TReq, class TRes>
void SequentialCalls(benchmark::State& state, const TReq& request, bool signedIn) {
    LoopbackGame game;
    if (signedIn && !game.Register()) {
        state.SkipWithError("registration failed");
        return;
    }
    for (auto _ : state) {
        if (!game.Call<TReq, TRes>(request)) {
            state.SkipWithError("the call did not answer");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// No session: the first call of every start, with the message master in its answer.
void BM_GameApiTitleInfo(benchmark::State& state) {
    SequentialCalls<TitleInfoRequest, TitleInfoResponse>(state, LoopbackGame::TitleInfo(), false);
}
BENCHMARK(BM_GameApiTitleInfo)->UseRealTime();

// A session call: the server checks the token and sends the player's record.
void BM_GameApiSettingInfo(benchmark::State& state) {
    SequentialCalls<SettingInfoRequest, SettingInfoResponse>(state, {}, true);
}
BENCHMARK(BM_GameApiSettingInfo)->UseRealTime();

// N title/info calls in flight at once; the client runs up to six transfers together.
void BM_GameApiInFlight(benchmark::State& state) {
    const int batch = static_cast<int>(state.range(0));
    LoopbackGame game;
    for (auto _ : state) {
        int answered = 0;
        int failed = 0;
        for (int i = 0; i < batch; ++i) {
            game.Send<TitleInfoRequest, TitleInfoResponse>(LoopbackGame::TitleInfo(), answered,
                                                           failed);
        }
        if (!game.Pump([&] { return answered == batch; }, failed)) {
            state.SkipWithError("a call did not answer");
            break;
        }
        game.client.host->serverTimes.clear();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_GameApiInFlight)->ArgName("calls")->Arg(6)->Arg(24)->UseRealTime();

// The client alone, with the settings of a server that is never started.
ClientRig OfflineClient() {
    return ClientRig(
        localserver::WriteClientSettings(localserver::ServerKeys::Load(Folder().Keys()), 443));
}

constexpr const char* kDeviceId = "3f2c9a1e-5b7d-4e21-9c0a-7d1e2f3a4b5c";

// What HttpManager does before anything goes out: the body's JSON, the common part's JSON
// (stored device id, token, retry key), a fresh key wrapped with RSA, both parts gzipped
// and AES-enciphered with their own IVs, Base64.
void BM_EnvelopeBuild(benchmark::State& state) {
    const ClientRig client = OfflineClient();
    SavePrefs::Set(SaveKey::DeviceId, std::string(kDeviceId));
    CommonTokenManager::SetToken("9a8b7c6d5e4f3a2b");
    const TitleInfoRequest request = LoopbackGame::TitleInfo();
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        const std::string body = JsonConverter::ToJson(request);
        EncryptedRequestData data = RequestProcessorBase::MakeRequestData(body);
        benchmark::DoNotOptimize(data);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnvelopeBuild);

// The same for a request body of `bytes` bytes of JSON that does not repeat itself.
void BM_EnvelopeBuildOfSize(benchmark::State& state) {
    const ClientRig client = OfflineClient();
    SavePrefs::Set(SaveKey::DeviceId, std::string(kDeviceId));
    CommonTokenManager::SetToken("9a8b7c6d5e4f3a2b");
    const auto bytes = static_cast<std::size_t>(state.range(0));
    std::string body = "{\"items\":[";
    for (std::uint32_t i = 0; body.size() + 40 < bytes; ++i) {
        body += "{\"id\":" + std::to_string(i * 2654435761u % 100000) +
                ",\"n\":" + std::to_string(i * 40503u % 977) + "},";
    }
    body.back() = ']';
    body += '}';
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        EncryptedRequestData data = RequestProcessorBase::MakeRequestData(body);
        benchmark::DoNotOptimize(data);
    }
    state.SetLabel(std::to_string(body.size()) + " B body");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnvelopeBuildOfSize)->ArgName("bytes")->Arg(2048)->Unit(benchmark::kMicrosecond);

// The RSA share of a build: the per-call key wrapped under the server's public key.
void BM_EnvelopeKeyWrap(benchmark::State& state) {
    const ClientRig client = OfflineClient();
    for (auto _ : state) {
        std::string wrapped = RSAEncryptor::EncryptRequest(EncryptManager::CreateRequestKey());
        benchmark::DoNotOptimize(wrapped);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnvelopeKeyWrap);

// The stored device id that every common part carries, read back from the stored settings.
void BM_EnvelopeStoredDeviceId(benchmark::State& state) {
    const ClientRig client = OfflineClient();
    SavePrefs::Set(SaveKey::DeviceId, std::string(kDeviceId));
    for (auto _ : state) {
        auto deviceId = SavePrefs::Get<std::string>(SaveKey::DeviceId);
        benchmark::DoNotOptimize(deviceId);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnvelopeStoredDeviceId);

// The local server's own user/login answer for a new player (the full player record, the
// badges, the terms to agree to, the message master), its message master grown by
// `extraMessages` entries.
std::string LoginAnswerJson(int extraMessages) {
    using localserver::Put;
    using localserver::Text;
    localserver::Fixtures fixtures = localserver::Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
    // Texts that vary, as a real master's do: one text repeated would gzip far too well.
    const char* const phrases[] = {"通信エラーが発生しました", "電波の良い所で再度お試しください",
                                   "ハートが足りません",       "報酬を受け取りました",
                                   "イベント開催中！",         "フレンド申請が届いています",
                                   "デッキを編成してください", "ステージをクリアしました"};
    for (int i = 0; i < extraMessages; ++i) {
        std::string text = phrases[i % 8];
        text += "\n";
        text += phrases[(i * 5 + 3) % 8];
        text += "（" + std::to_string(i * 7919 % 10007) + "）\n[code:{0}]";
        Put(fixtures.messageMaster, "G_message_" + std::to_string(i), Text(std::move(text)));
    }
    localserver::GameApi api(std::move(fixtures), {});
    const auto first = JsonConverter::FromJson<FullResponseData<UserFirstResponse>>(
        api.Handle("user/first", {}, {}, "").answerJson);
    if (!first) {
        throw std::runtime_error("user/first did not answer");
    }
    Zavel::Common::Json::JsonObject device;
    Put(device, "deviceId", Text(first->response.deviceId));
    api.Handle("user/registration", {}, device, "");
    return api.Handle("user/login", device, {}, "").answerJson;
}

// What the pipeline does with an answer's body: decipher it with the response key and
// read it into the call's answer record.
void BM_EnvelopeRead(benchmark::State& state) {
    const ClientRig client = OfflineClient();
    const int extraMessages = static_cast<int>(state.range(0));
    const std::string json = LoginAnswerJson(extraMessages);
    const std::string body = AESEncryptor::Encrypt(json, HttpSettings::Current().responseCommonKey);
    const auto check = JsonConverter::FromJson<FullResponseData<LoginResponse>>(
        EncryptManager::DecryptResponse(body));
    if (!check || !check->common || !check->common->userData || !check->common->msgMast ||
        check->common->msgMast->size() < static_cast<std::size_t>(extraMessages)) {
        state.SkipWithError("the answer does not read back");
        return;
    }
    state.SetLabel(std::to_string(check->common->msgMast->size()) + " messages, " +
                   std::to_string(json.size()) + " B JSON, " + std::to_string(body.size()) +
                   " B enciphered");
    for (auto _ : state) {
        const std::string plain = EncryptManager::DecryptResponse(body);
        auto read = JsonConverter::FromJson<FullResponseData<LoginResponse>>(plain);
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_EnvelopeRead)->ArgName("extra_messages")->Arg(0)->Arg(2000);

}  // namespace

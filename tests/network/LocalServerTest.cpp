// The start-up calls through the whole pipeline against the project's own game server on
// loopback: what the client reads back and what the server saw it send.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"
#include "Common/Network/Http/HttpManagerImplement/RetryKeyManager.h"
#include "Common/Network/Http/HttpSettings.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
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
#include "tests/engine/net/wait_until.h"
#include "tests/network/FakePipelineHost.h"
#include "tools/localserver/fault.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/server.h"

namespace Zavel::Common::Network::Http {
namespace {

using namespace Protocol;
using HttpManagerImplement::CommonTokenManager;
using HttpManagerImplement::RetryKeyManager;

// Keys made once for the test binary by scripts/make-keys, removed at its end.
class KeyFolder {
public:
    KeyFolder() {
        char pattern[] = "/tmp/zavel-network-test-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        root = pattern;
        const std::string command = std::string("'") + ZAVEL_MAKE_KEYS_SCRIPT + "' '" +
                                    (root / "keys").string() + "' >/dev/null";
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("scripts/make-keys failed");
        }
    }
    ~KeyFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path Keys() const { return root / "keys"; }

private:
    std::filesystem::path root;
};

localserver::ServerOptions ServerOnTestKeys() {
    static const KeyFolder keys;
    localserver::ServerOptions options;
    options.keyFolder = keys.Keys();
    return options;
}

class LocalServerTest : public ::testing::Test {
protected:
    LocalServerTest() {
        engine::Log::SetEcho(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        prefsPath = std::filesystem::path(::testing::TempDir()) /
                    (std::string("network_local_") + info->name());
        std::filesystem::remove(prefsPath);
        engine::StoredSettings::SetSharedPath(prefsPath);
        // The settings file the server writes is the one the client reads.
        HttpSettings::SetCurrent(HttpSettings::Load(server.WriteClientSettings()));
        IHttpPipelineHost::SetCurrent(host);
        CommonTokenManager::Reset();
        RetryKeyManager::SetRetryKey(0);
        User::UserManager::Reset();
    }
    ~LocalServerTest() override {
        IHttpPipelineHost::SetCurrent(nullptr);
        std::filesystem::remove(prefsPath);
    }

    // Sends one call and steps frames until its answer, its failure or a dialog.
    template <class TReq, class TRes>
    std::optional<TRes> Call(const TReq& request) {
        std::optional<TRes> answer;
        bool failed = false;
        RequestOption option;
        option.ErrorCallback = [&] { failed = true; };
        HttpManager::SendRequest<TReq, TRes>(
            request, [&](const TRes& response) { answer = response; }, option);
        const bool ended = engine::loopback::WaitUntil(
            [&] {
                harness.StepFrames(1, 0.0);
                return answer || failed || !host->dialogs.empty();
            },
            10.0);
        EXPECT_TRUE(ended) << request.GetUrl() << ": no outcome";
        return answer;
    }

    // title/info, user/first with the device id kept as the Title scene keeps it, and
    // user/registration: a registered device.
    std::string Register() {
        Call<TitleInfoRequest, TitleInfoResponse>({"", "android", host->AppVersion()});
        const auto first = Call<UserFirstRequest, UserFirstResponse>({});
        if (!first) {
            ADD_FAILURE() << "user/first failed";
            return "";
        }
        SavePrefs::SavePrefs::Set(SavePrefs::SaveKey::DeviceId, first->deviceId);
        Call<UserRegistrationRequest, UserRegistrationResponse>({first->deviceId});
        return first->deviceId;
    }

    localserver::Server server{ServerOnTestKeys()};
    std::shared_ptr<TestSupport::FakePipelineHost> host =
        std::make_shared<TestSupport::FakePipelineHost>();
    engine::testing::Harness harness;
    std::filesystem::path prefsPath;
};

TEST_F(LocalServerTest, StartUpCallsSignTheDeviceIn) {
    const auto title =
        Call<TitleInfoRequest, TitleInfoResponse>({"", "android", host->AppVersion()});
    ASSERT_TRUE(title && title->clientVersionData && title->urlData);
    EXPECT_EQ(title->clientVersionData->latestAssetBundleVersion, 1);
    EXPECT_EQ(title->productIdList, (std::vector<std::string>{"gem_pack_100", "gem_pack_500"}));
    // The message master comes with the common part, before any player exists.
    std::string text;
    EXPECT_TRUE(Master::MasterManager::Instance().TryGetMessageMasterText(
        "G_common_dialog_msg_network_err_01", text));
    EXPECT_EQ(text, "通信エラー\nタイトルに戻ります\n\n[code:{0}]");
    EXPECT_EQ(CommonTokenManager::Token(), "");

    const auto first = Call<UserFirstRequest, UserFirstResponse>({});
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->deviceId.empty());
    SavePrefs::SavePrefs::Set(SavePrefs::SaveKey::DeviceId, first->deviceId);

    const auto registration =
        Call<UserRegistrationRequest, UserRegistrationResponse>({first->deviceId});
    ASSERT_TRUE(registration);
    ASSERT_FALSE(registration->token.empty());
    EXPECT_EQ(CommonTokenManager::Token(), registration->token);
    const auto user = User::UserManager::Instance().UserData();
    EXPECT_EQ(user->UserNo(), 100001);
    EXPECT_EQ(user->Level(), 1);
    EXPECT_EQ(user->FreeFuboCoin(), 1000);

    const auto login = Call<LoginRequest, LoginResponse>({});
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->hasAgreedLicenseVersion);
    EXPECT_TRUE(login->requiredToAgreeLicense);
    // Login issues a fresh session through the common part alone.
    EXPECT_FALSE(CommonTokenManager::Token().empty());
    EXPECT_NE(CommonTokenManager::Token(), registration->token);
    EXPECT_EQ(User::UserManager::Instance().BadgeData()->presentbox(), 1);
    EXPECT_TRUE(host->dialogs.empty());
    EXPECT_EQ(host->loading, 0);
    EXPECT_EQ(host->serverTimes.size(), 4u);

    const auto log = server.Log().Entries();
    ASSERT_EQ(log.size(), 4u);
    const std::vector<std::string> paths = {"title/info", "user/first", "user/registration",
                                            "user/login"};
    const std::vector<std::string> tokenStates = {"null", "null", "null", "valid"};
    for (std::size_t i = 0; i < log.size(); ++i) {
        const auto& entry = log[i];
        EXPECT_EQ(entry.path, paths[i]);
        EXPECT_FALSE(entry.review) << i;
        EXPECT_EQ(entry.status, 200) << i;
        EXPECT_EQ(entry.tokenState, tokenStates[i]) << i;
        ASSERT_TRUE(entry.common) << i;
        EXPECT_EQ(localserver::IntegerAt(*entry.common, "retryKey"), std::int64_t(i + 1));
        EXPECT_EQ(localserver::TextAt(*entry.common, "appVer"), "2.3.4");
        EXPECT_EQ(localserver::IntegerAt(*entry.common, "assetVer"), 7);
        // No device id is stored until user/first has given one.
        if (i < 2) {
            EXPECT_TRUE(entry.common->Find("deviceId")->IsNull()) << i;
        } else {
            EXPECT_EQ(localserver::TextAt(*entry.common, "deviceId"), first->deviceId);
        }
        EXPECT_EQ(localserver::IntegerAt(*entry.common, "userNo"), i < 3 ? 0 : 100001) << i;

        // The game's own headers in their order; the transport adds only its own.
        std::vector<std::string> own;
        for (const auto& name : entry.HeaderNames()) {
            if (name != "Host" && name != "Accept" && name != "Content-Length") {
                own.push_back(name);
            }
        }
        EXPECT_EQ(own, (std::vector<std::string>{"cache-control", "Content-Type", "X-COMMON",
                                                 "description", "X-ENC"}))
            << i;
    }
    ASSERT_TRUE(log[0].body && log[2].body);
    EXPECT_EQ(localserver::TextAt(*log[0].body, "appVer"), "2.3.4");
    EXPECT_EQ(localserver::TextAt(*log[2].body, "deviceId"), first->deviceId);
}

TEST_F(LocalServerTest, ATopErrorFromTheServerReturnsToTheTitle) {
    const std::string deviceId = Register();
    const std::string token = CommonTokenManager::Token();
    ASSERT_FALSE(token.empty());
    auto fault = localserver::Fault::Parse("error:TOP:S9001:");
    ASSERT_TRUE(fault);
    server.Faults().Set("user/login", *fault);

    EXPECT_FALSE((Call<LoginRequest, LoginResponse>({})));
    ASSERT_EQ(host->dialogs.size(), 1u);
    EXPECT_FALSE(host->dialogs[0].isYesNo);
    // The text is the message master's, which title/info brought.
    EXPECT_EQ(host->dialogs[0].text, "通信エラー\nタイトルに戻ります\n\n[code:S9001]");
    EXPECT_EQ(host->titleLoads, 0);
    host->PressYes();
    EXPECT_EQ(host->titleLoads, 1);
    // An error answer changes nothing that the client keeps.
    EXPECT_EQ(CommonTokenManager::Token(), token);
    const auto log = server.Log().EntriesFor("user/login");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].fault, fault->Describe());
    EXPECT_EQ(localserver::TextAt(*log[0].common, "deviceId"), deviceId);
}

}  // namespace
}  // namespace Zavel::Common::Network::Http

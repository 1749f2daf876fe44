// The start-up calls through the whole pipeline against the project's own game server on
// loopback: what the client reads back and what the server saw it send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"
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
#include "tests/network/LocalServerFixture.h"
#include "tools/localserver/fault.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Common::Network::Http {
namespace {

using namespace Protocol;
using HttpManagerImplement::CommonTokenManager;

// Adds nothing to the fixture. Each TEST_F builds its own server, fake host and counters, so the
// tests can check exact totals, such as four log entries or one dialog, without subtracting what
// an earlier test left.
class LocalServerTest : public TestSupport::LocalServerFixture {};

// The calls run in the order a new device needs: user/first hands out the device id,
// user/registration trades it for a token and a player, and user/login goes out under that token.
// The second half reads the server's log to check what each request carried at its point in that
// order.
TEST_F(LocalServerTest, StartUpCallsSignTheDeviceIn) {
    const auto title =
        Call<TitleInfoRequest, TitleInfoResponse>({"", "android", host->AppVersion()});
    ASSERT_TRUE(title && title->clientVersionData && title->urlData);
    EXPECT_EQ(title->clientVersionData->latestAssetBundleVersion, 1);
    EXPECT_EQ(title->productIdList,
              (std::vector<std::string>{"gem_pack_100", "gem_pack_500", "gem_set_1000"}));
    // The message master comes with the common part, before any player exists.
    std::string text;
    // The text is still the raw template here. Its {0} is filled in when a dialog shows it, as the
    // next test sees with S9001.
    EXPECT_TRUE(Master::MasterManager::Instance().TryGetMessageMasterText(
        "G_common_dialog_msg_network_err_01", text));
    EXPECT_EQ(text, "通信エラー\nタイトルに戻ります\n\n[code:{0}]");
    EXPECT_EQ(CommonTokenManager::Token(), "");

    const auto first = Call<UserFirstRequest, UserFirstResponse>({});
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->deviceId.empty());
    // The test stores the id itself, in the Title scene's place. Without this step the later
    // requests would have no device id in their common part and the log check for i >= 2 would
    // fail.
    SavePrefs::SavePrefs::Set(SavePrefs::SaveKey::DeviceId, first->deviceId);

    const auto registration =
        Call<UserRegistrationRequest, UserRegistrationResponse>({first->deviceId});
    ASSERT_TRUE(registration);
    ASSERT_FALSE(registration->token.empty());
    EXPECT_EQ(CommonTokenManager::Token(), registration->token);
    // The player's data is expected in UserManager from the registration answer alone, before
    // login is called.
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
    EXPECT_EQ(User::UserManager::Instance().BadgeData()->presentbox(), 3);
    EXPECT_TRUE(host->dialogs.empty());
    EXPECT_EQ(host->loading, 0);
    // One server time for each answered call: four calls, four entries.
    EXPECT_EQ(host->serverTimes.size(), 4u);

    const auto log = server.Log().Entries();
    // Fatal on purpose: the loop indexes paths and tokenStates by log position, so a fifth entry
    // would read past their ends.
    ASSERT_EQ(log.size(), 4u);
    const std::vector<std::string> paths = {"title/info", "user/first", "user/registration",
                                            "user/login"};
    // Registration still counts as "null" because its token only arrives with its own answer.
    // Login is the first request that can send one.
    const std::vector<std::string> tokenStates = {"null", "null", "null", "valid"};
    for (std::size_t i = 0; i < log.size(); ++i) {
        const auto& entry = log[i];
        EXPECT_EQ(entry.path, paths[i]);
        EXPECT_FALSE(entry.review) << i;
        EXPECT_EQ(entry.status, 200) << i;
        EXPECT_EQ(entry.tokenState, tokenStates[i]) << i;
        ASSERT_TRUE(entry.common) << i;
        // Keys count up from 1 without a gap, so the entry at i = 2, the registration, carries 3.
        EXPECT_EQ(localserver::IntegerAt(*entry.common, "retryKey"), std::int64_t(i + 1));
        EXPECT_EQ(localserver::TextAt(*entry.common, "appVer"), "2.3.4");
        EXPECT_EQ(localserver::IntegerAt(*entry.common, "assetVer"), 7);
        // No device id is stored until user/first has given one.
        if (i < 2) {
            // The key has to be there with a JSON null; Find's result is used without a check for
            // a missing key.
            EXPECT_TRUE(entry.common->Find("deviceId")->IsNull()) << i;
        } else {
            EXPECT_EQ(localserver::TextAt(*entry.common, "deviceId"), first->deviceId);
        }
        // Only login, at i = 3, knows the player number. Registration creates the player and so
        // still sends 0.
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
    // The fault is set after Register, so the sign-in calls go through and only user/login fails.
    // S9001 is the code that must come back in the dialog's text.
    auto fault = localserver::Fault::Parse("error:TOP:S9001:");
    ASSERT_TRUE(fault);
    server.Faults().Set("user/login", *fault);

    // The answer slot stays empty and Call returns nullopt once the error callback or the new
    // dialog ends its wait. The extra parentheses keep the comma between the template arguments
    // from splitting the macro's argument.
    EXPECT_FALSE((Call<LoginRequest, LoginResponse>({})));
    ASSERT_EQ(host->dialogs.size(), 1u);
    EXPECT_FALSE(host->dialogs[0].isYesNo);
    // The text is the message master's, which title/info brought.
    EXPECT_EQ(host->dialogs[0].text, "通信エラー\nタイトルに戻ります\n\n[code:S9001]");
    // The return to the title waits for the button: no load while the dialog is open, one after
    // the press.
    EXPECT_EQ(host->titleLoads, 0);
    host->PressYes();
    EXPECT_EQ(host->titleLoads, 1);
    // An error answer changes nothing that the client keeps.
    EXPECT_EQ(CommonTokenManager::Token(), token);
    const auto log = server.Log().EntriesFor("user/login");
    // One entry also shows that the client did not send the failed login again by itself.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].fault, fault->Describe());
    EXPECT_EQ(localserver::TextAt(*log[0].common, "deviceId"), deviceId);
}

}  // namespace
}  // namespace Zavel::Common::Network::Http

// The common part of the answers of the project's own game server on loopback: what the
// client takes from it and when, and that an error answer leaves everything as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"
#include "Common/Network/Http/HttpManagerImplement/RetryKeyManager.h"
#include "Common/Network/Http/Protocol/LicenseInfoRequest.h"
#include "Common/Network/Http/Protocol/LicenseInfoResponse.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/User/UserManager.h"
#include "tests/network/LocalServerFixture.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Common::Network::Http {
namespace {

using namespace Protocol;
using HttpManagerImplement::CommonTokenManager;
using HttpManagerImplement::RetryKeyManager;

class LocalServerCommonTest : public TestSupport::LocalServerFixture {
protected:
    // What the client holds from the common parts so far, but for the retry key, which it
    // also draws itself.
    std::string Held() const {
        const auto& users = User::UserManager::Instance();
        return "token=" + CommonTokenManager::Token() +
               " userNo=" + std::to_string(users.UserData()->UserNo()) +
               " badge=" + std::to_string(users.BadgeData()->presentbox()) +
               " clock=" + std::to_string(host->serverTimes.size());
    }
    static std::string WithKey(const std::string& held) {
        return held + " retryKey=" + std::to_string(RetryKeyManager::RetryKey());
    }

    // The session state the server found for the last call of `path`.
    std::string TokenStateOfLast(const std::string& path) {
        const auto entries = server.Log().EntriesFor(path);
        return entries.empty() ? "none" : entries.back().tokenState;
    }
};

TEST_F(LocalServerCommonTest, LoginsCommonPartIsAppliedBeforeItsCallbackWithTheClockLast) {
    Register();
    const std::string registrationToken = CommonTokenManager::Token();
    // A restarted client: no player data, and retry keys counted from nothing. The server
    // has seen keys up to 3 from this device (title/info, user/first, user/registration).
    User::UserManager::Reset();
    RetryKeyManager::SetRetryKey(0);
    ASSERT_EQ(WithKey(Held()),
              "token=" + registrationToken + " userNo=0 badge=0 clock=3 retryKey=0");

    std::vector<std::string> atClock;
    host->observer = [&](const std::string& what) {
        if (what == "nowTime") {
            atClock.push_back(WithKey(Held()));
        }
    };
    std::string atCallback;
    HttpManager::SendRequest<LoginRequest, LoginResponse>(
        {}, [&](const LoginResponse&) { atCallback = WithKey(Held()); });
    ASSERT_TRUE(Pump([&] { return !atCallback.empty(); }));
    const std::string token = CommonTokenManager::Token();
    EXPECT_FALSE(token.empty());
    EXPECT_NE(token, registrationToken);
    EXPECT_EQ(atClock, std::vector<std::string>{"token=" + token +
                                                " userNo=100001 badge=3 clock=4 retryKey=3"});
    EXPECT_EQ(atCallback, "token=" + token + " userNo=100001 badge=3 clock=4 retryKey=3");

    // The next call counts on above the server's key, in the session the server issued.
    EXPECT_TRUE((Call<LicenseInfoRequest, LicenseInfoResponse>({})));
    const auto info = server.Log().EntriesFor("license/info");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(localserver::IntegerAt(*info[0].common, "retryKey"), 4);
    EXPECT_EQ(info[0].tokenState, "valid");
}

TEST_F(LocalServerCommonTest, AnErrorAnswerChangesNothingTheClientHolds) {
    Register();
    ASSERT_TRUE((Call<LoginRequest, LoginResponse>({})));
    const std::string before = Held();
    const std::int64_t retryKey = RetryKeyManager::RetryKey();
    // The error answer carries the server's clock, which must not be taken either.
    SetFault("user/login*1=error:NONE:E1:");
    EXPECT_FALSE((Call<LoginRequest, LoginResponse>({})));
    EXPECT_EQ(errorCallbacks, 1);
    EXPECT_TRUE(host->dialogs.empty());
    EXPECT_EQ(Held(), before);
    // Only the client's own draw for the failed call.
    EXPECT_EQ(RetryKeyManager::RetryKey(), retryKey + 1);

    // The server did not run the failed call either: the session both sides hold is valid.
    EXPECT_TRUE((Call<LicenseInfoRequest, LicenseInfoResponse>({})));
    EXPECT_EQ(TokenStateOfLast("license/info"), "valid");
}

TEST_F(LocalServerCommonTest, ARefusedSessionChangesNothingTheClientHolds) {
    Register();
    CommonTokenManager::SetToken("0123456789abcdef");
    const std::string before = Held();
    const std::int64_t retryKey = RetryKeyManager::RetryKey();
    // The server's own refusal, not an injected one: back to the title.
    EXPECT_FALSE((Call<LicenseInfoRequest, LicenseInfoResponse>({})));
    EXPECT_EQ(TokenStateOfLast("license/info"), "invalid");
    ASSERT_EQ(host->dialogs.size(), 1u);
    EXPECT_EQ(host->dialogs[0].text, "セッションが切れました\nタイトルに戻ります\n\n[code:S1001]");
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(RetryKeyManager::RetryKey(), retryKey + 1);
    host->PressYes();
    EXPECT_EQ(host->titleLoads, 1);
}

}  // namespace
}  // namespace Zavel::Common::Network::Http

/*
 * Checks the common part that travels with each HTTP call: what the client sends in it, and what
 * it takes over from an answer. The fixture tests queue common parts as JSON, send login calls
 * through the whole pipeline and read back both the recorded requests and the resulting managers.
 * The two plain tests pass structures straight to SetCommonData instead, which lets them fix the
 * exact order of answers. Both kinds work on the same retry counter and user data, so the plain
 * tests put the counter back to 0 themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"
#include "Common/Network/Http/HttpManagerImplement/RequestProcessorBase.h"
#include "Common/Network/Http/HttpManagerImplement/RetryKeyManager.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/User/UserManager.h"
#include "tests/network/PipelineFixture.h"

namespace Zavel::Common::Network::Http {
namespace {

using namespace Protocol;
using HttpManagerImplement::CommonTokenManager;
using HttpManagerImplement::RetryKeyManager;
using TestSupport::PipelineFixture;
using TestSupport::ServerCall;
using TestSupport::StubAnswer;

// Answers each call with the next common part of `commons`.
class CommonDataTest : public PipelineFixture {
protected:
    CommonDataTest() {
        answer = [this](const ServerCall&) {
            // Guards the read and the advance of `next` together, so that two calls handled at
            // once cannot take the same entry. The tests fill `commons` without this lock, so they
            // must do it before sending the first call.
            std::lock_guard lock(commonsMutex);
            // Calls past the end of the list get an empty common part, so a test lists only the
            // answers it cares about.
            const std::string common = next < commons.size() ? commons[next++] : "{}";
            return StubAnswer::Json(Answer(common, R"({"hasAgreedLicenseVersion":true})"));
        };
    }

    // Sends one login call and waits for its answer or its failure.
    void Login() {
        // Taken before sending, because the counts run on over the whole test and only a rise
        // shows that this call has ended.
        const std::size_t before = Outcomes();
        RequestOption option;
        option.ErrorCallback = [this] { ++errors; };
        HttpManager::SendRequest<LoginRequest, LoginResponse>(
            {}, [this](const LoginResponse&) { ++answers; }, option);
        // A failed wait returns from Login alone; the calling test runs on to its own checks.
        ASSERT_TRUE(Pump([&] { return Outcomes() > before; }));
    }

    // A call may end in its response callback, its error callback or a dialog; counting all three
    // keeps Login from waiting on an outcome that did not come.
    std::size_t Outcomes() const { return answers + errors + host->dialogs.size(); }
    // `call` counts from 0 in the order the server recorded the calls, which for calls in flight
    // together need not be the order of sending.
    std::string CommonSent(std::size_t call) const { return server.Calls().at(call).common; }

    std::mutex commonsMutex;
    std::vector<std::string> commons;
    std::size_t next = 0;
    std::size_t answers = 0;
    std::size_t errors = 0;
};

TEST_F(CommonDataTest, TokenIsNullUntilTheServerSendsOneAndAnEmptyOneKeepsIt) {
    // Each answer shows only in the request after it: tok-1 arrives with the second answer, so the
    // third request is the first to carry it, and the fourth still does after the empty token.
    commons = {R"({"token":""})", R"({"token":"tok-1"})", R"({"token":""})", "{}"};
    for (int i = 0; i < 4; ++i) {
        Login();
    }
    const std::vector<std::string> expected = {R"("token":null)", R"("token":null)",
                                               R"("token":"tok-1")", R"("token":"tok-1")"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(CommonSent(i).find(expected[i]), std::string::npos) << i;
    }
}

TEST_F(CommonDataTest, RetryKeysCountOnFromTheServersValue) {
    // Two calls built before any answer take 1 and 2; an answer's 500 makes the next 501.
    commons = {"{}", "{}", R"({"retryKey":500})"};
    const auto count = [this](const LoginResponse&) { ++answers; };
    HttpManager::SendRequest<LoginRequest, LoginResponse>({}, count);
    HttpManager::SendRequest<LoginRequest, LoginResponse>({}, count);
    // Waits for both, so that the entry with 500 is left for the third call.
    ASSERT_TRUE(Pump([&] { return answers == 2; }));
    std::vector<std::string> firstTwo = {CommonSent(0), CommonSent(1)};
    // The two requests may reach the server in either order. They differ only in their key, so
    // sorting puts key 1 first.
    std::sort(firstTwo.begin(), firstTwo.end());
    // The comma closes the number; without it the search would also accept 10 or 100.
    EXPECT_NE(firstTwo[0].find(R"("retryKey":1,)"), std::string::npos);
    EXPECT_NE(firstTwo[1].find(R"("retryKey":2,)"), std::string::npos);
    Login();
    Login();
    // Index 3 is the second Login: the first one went out with key 3 and brought back the 500.
    EXPECT_NE(CommonSent(3).find(R"("retryKey":501,)"), std::string::npos);
}

// An older answer arriving late never winds the counter back, and no answer takes it to its
// last value, past which the next call's key would overflow.
TEST(RetryKey, AnAnswerOnlyMovesTheCounterForwardAndNeverToItsEnd) {
    using HttpManagerImplement::CommonResponseData;
    using HttpManagerImplement::RequestProcessorBase;
    constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();
    RetryKeyManager::SetRetryKey(0);
    // Each row starts from the counter the row before left. After 11, an answer of 5 is ignored
    // and the next key is 12; an answer of 12 changes nothing and gives 13. The last two rows show
    // the end: the counter reaches its last value by counting, then repeats it instead of
    // overflowing.
    const struct {
        std::int64_t answered;
        std::int64_t next;
    } steps[] = {{10, 11},
                 {5, 12},
                 {12, 13},
                 {40, 41},
                 {-7, 42},
                 {kLast, 43},
                 {kLast - 2, kLast - 1},
                 {kLast, kLast},
                 {kLast, kLast}};
    for (const auto& step : steps) {
        CommonResponseData common;
        common.retryKey = step.answered;
        RequestProcessorBase::SetCommonData(common);
        EXPECT_EQ(RetryKeyManager::CreateRetryKey(), step.next) << "after " << step.answered;
    }
    RetryKeyManager::SetRetryKey(0);
}

// Calls in flight together may be answered out of the order the server handled them in; the
// server answers the highest key it has seen, so a late answer of an earlier call carries a
// smaller key and must not wind the balances back.
TEST(RetryKey, OnlyTheNewestAnswerSetsThePlayersBalances) {
    using HttpManagerImplement::CommonResponseData;
    using HttpManagerImplement::RequestProcessorBase;
    RetryKeyManager::SetRetryKey(0);
    // `shown` is the balance expected after the row. Key 6 after 7 leaves the 40 standing, while
    // an equal key 7 still applies, so the comparison must refuse only smaller keys.
    const struct {
        const char* what;
        std::optional<std::int64_t> key;
        std::int64_t gems;
        std::int64_t shown;
    } steps[] = {
        {"the first answer", 5, 100, 100},
        {"a newer one", 7, 40, 40},
        {"a late answer of an earlier call", 6, 90, 40},
        {"one handled after, with the same highest key", 7, 35, 35},
        {"one without a key, which cannot be placed", std::nullopt, 20, 20},
        {"the next call's", 8, 10, 10},
    };
    // Fetched once and read after every answer, so the balances must change in this same object.
    const auto user = User::UserManager::Instance().UserData();
    for (const auto& step : steps) {
        CommonResponseData common;
        common.retryKey = step.key;
        common.userData.emplace();
        common.userData->freeFuboGem = step.gems;
        RequestProcessorBase::SetCommonData(common);
        EXPECT_EQ(user->FreeFuboGem(), step.shown) << step.what;
    }
    // Part of the check, not just tidying: key 1 is below the 8 seen before and is accepted only
    // because the reset also forgets that order.
    RetryKeyManager::SetRetryKey(0);
    CommonResponseData fresh;
    fresh.retryKey = 1;
    fresh.userData.emplace();
    fresh.userData->freeFuboGem = 3;
    RequestProcessorBase::SetCommonData(fresh);
    EXPECT_EQ(user->FreeFuboGem(), 3) << "a reset counter starts the order afresh";
    RetryKeyManager::SetRetryKey(0);
}

TEST_F(CommonDataTest, SendsThePlayerDeviceAndNoticeTime) {
    SavePrefs::SavePrefs::Set(SavePrefs::SaveKey::DeviceId, std::string("dev-9"));
    host->lastCheckDt = 1234;
    commons = {R"({"userData":{"userNo":77,"customerId":"C-77"}})"};
    Login();
    Login();
    // Compares the whole text, so the order of the fields counts too. The second call is the one
    // to look at, since the user's number and customer id come from the first answer.
    EXPECT_EQ(CommonSent(1), R"({"userNo":77,"customerId":"C-77","deviceId":"dev-9",)"
                             R"("osType":"android","appVer":"2.3.4","assetVer":7,"token":null,)"
                             R"("retryKey":2,"noticeDt":1234})");
}

TEST_F(CommonDataTest, AppliesTheCommonPartInOrderBeforeTheCallback) {
    commons = {R"({"nowTime":"2026-01-02T03:04:05.000Z","retryKey":500,"token":"tok-2",)"
               R"("userData":{"nickName":"ふぼ","level":3},)"
               R"("msgMast":{"order_test_id":"順番"},)"
               R"("notice":{"noticeDt":99,"noticeList":[{"type":"mission","text":"n1"},)"
               R"({"type":"ranking","text":"n2"}]},)"
               R"("badgeMap":{"mission":"4"}})"};
    const auto user = User::UserManager::Instance().UserData();
    const auto badges = User::UserManager::Instance().BadgeData();
    std::vector<std::string> seen;
    // Runs at each report to the host and notes what has already been applied at that moment,
    // which turns the order into comparable text.
    host->observer = [&](const std::string& what) {
        std::string text;
        const bool hasText =
            Master::MasterManager::Instance().TryGetMessageMasterText("order_test_id", text);
        // User data, texts, retry key and token come before the notices; badges
        // between the notices and the clock.
        seen.push_back(what + (user->Level() == 3 ? " user" : "") + (hasText ? " text" : "") +
                       (RetryKeyManager::RetryKey() == 500 ? " key" : "") +
                       (CommonTokenManager::Token() == "tok-2" ? " token" : "") +
                       (badges->mission() == 4 ? " badge" : ""));
    };
    // Stays empty until the callback runs, so it also serves as the signal to stop waiting. A
    // callback ahead of the clock would leave " response" alone.
    std::string atCallback;
    HttpManager::SendRequest<LoginRequest, LoginResponse>({}, [&](const LoginResponse& r) {
        atCallback = std::string(host->serverTimes.size() == 1 ? "clock" : "") +
                     (r.hasAgreedLicenseVersion ? " response" : "");
    });
    ASSERT_TRUE(Pump([&] { return !atCallback.empty(); }));
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "noticeDt user text key token", "notice user text key token",
                        "notice user text key token", "nowTime user text key token badge"}));
    EXPECT_EQ(host->notices, (std::vector<std::string>{"n1", "n2"}));
    EXPECT_EQ(host->lastCheckDt, 99);
    EXPECT_EQ(user->NickName(), "ふぼ");
    EXPECT_EQ(atCallback, "clock response");
}

TEST_F(CommonDataTest, AnErrorAnswerAppliesNothing) {
    commons = {R"({"nowTime":"2026-01-02T03:04:05.000Z","retryKey":500,"token":"tok-3",)"
               R"("userData":{"level":9},"msgMast":{"error_test_id":"x"},)"
               R"("notice":{"noticeDt":5,"noticeList":[]},"badgeMap":{"friend":"2"},)"
               R"("error":{"code":"E","process":"NONE"}})"};
    Login();
    EXPECT_EQ(errors, 1u);
    // The failed call used up key 1 itself; 501 would be next only if the answer's 500 had been
    // taken.
    EXPECT_EQ(RetryKeyManager::RetryKey(), 1);
    std::string text;
    EXPECT_FALSE(Master::MasterManager::Instance().TryGetMessageMasterText("error_test_id", text));
    EXPECT_EQ(CommonTokenManager::Token(), "");
    EXPECT_EQ(User::UserManager::Instance().UserData()->Level(), 0);
    EXPECT_EQ(User::UserManager::Instance().BadgeData()->friend_(), 0);
    EXPECT_EQ(host->lastCheckDt, 0);
    EXPECT_TRUE(host->serverTimes.empty());
    EXPECT_EQ(answers, 0u);
}

// The code alone decides: with an empty one the `process` value is ignored, the token is applied
// and the response callback runs.
TEST_F(CommonDataTest, AnErrorWithAnEmptyCodeIsASuccess) {
    commons = {R"({"token":"tok-4","error":{"code":"","process":"TOP"}})"};
    Login();
    EXPECT_EQ(answers, 1u);
    EXPECT_EQ(CommonTokenManager::Token(), "tok-4");
    EXPECT_TRUE(host->dialogs.empty());
}

}  // namespace
}  // namespace Zavel::Common::Network::Http

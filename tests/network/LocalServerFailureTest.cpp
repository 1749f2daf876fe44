// Failed calls against the project's own game server on loopback, made to fail by its fault
// injection: the dialog each failure opens, what its buttons do, and what the server saw.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"
#include "Common/Network/Http/Protocol/LicenseInfoRequest.h"
#include "Common/Network/Http/Protocol/LicenseInfoResponse.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"
#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Common/Network/Http/Protocol/UserFirstRequest.h"
#include "Common/Network/Http/Protocol/UserFirstResponse.h"
#include "Common/Network/Http/Protocol/UserRegistrationRequest.h"
#include "Common/Network/Http/Protocol/UserRegistrationResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "tests/network/LocalServerFixture.h"

namespace Zavel::Common::Network::Http {
namespace {

using namespace Protocol;
using HttpManagerImplement::CommonTokenManager;

// The dialog text for a retry question, with the code in brackets after an empty line:
// RetryText("G001503") ends in "[code:G001503]". It serves both the G codes the client gives
// itself and a server error that brings no message of its own, as E12 does below.
std::string RetryText(const std::string& code) {
    return "通信エラー\nリトライしますか？\n\n[code:" + code + "]";
}

class LocalServerFailureTest : public TestSupport::LocalServerFixture {
protected:
    // No transmission of any call is under way.
    bool NothingInFlight() {
        // The zero-length frame lets the app run once without moving the harness clock, so asking
        // the question cannot itself bring on a time-out.
        harness.StepFrames(1, 0.0);
        return harness.Find("HttpRequest") == nullptr;
    }
};

// One fault for user/first, written as it stands after the "=" of SetFault's text, and the code
// the dialog must then show. A status other than 200 is shown behind G001, so 503 gives G001503;
// an answer with status 200 that the client cannot use gets a G002 code.
struct FaultCase {
    const char* name;
    const char* fault;
    int status;  // what the server answered
    const char* code;
};
// GoogleTest finds this by the argument's type and prints the case's name in place of the struct's
// raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class LocalServerFaultTest : public LocalServerFailureTest,
                             public ::testing::WithParamInterface<FaultCase> {};

// The fault has no "*1", so it holds for every call of user/first and not just for the first.
TEST_P(LocalServerFaultTest, AsksToRetryWithTheCodeAndNoGivesTheErrorCallback) {
    const FaultCase& c = GetParam();
    SetFault(std::string("user/first=") + c.fault);
    EXPECT_FALSE((Call<UserFirstRequest, UserFirstResponse>({})));
    ASSERT_EQ(host->dialogs.size(), 1u);
    EXPECT_TRUE(host->dialogs[0].isYesNo);
    EXPECT_EQ(host->dialogs[0].text, RetryText(c.code));
    // While the question is open the loading display is already gone, but the caller has not been
    // told of the failure: the error callback waits for the button.
    EXPECT_EQ(host->loading, 0);
    EXPECT_EQ(errorCallbacks, 0);
    const auto log = server.Log().Entries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].status, c.status);
    EXPECT_EQ(log[0].fault, c.fault);

    // No ends the call for good: one error callback, nothing sent again and no answer delivered.
    host->PressNo();
    EXPECT_EQ(errorCallbacks, 1);
    EXPECT_TRUE(NothingInFlight());
    EXPECT_EQ(answers, 0);
}

// Different faults may share a code: a 200 without a body counts as undecodable like bad base64
// (G002002), and an empty object fails like an answer without its common part (G002005). A literal
// null is valid JSON and so has its own code.
const FaultCase faultCases[] = {
    {"Status503", "status:503", 503, "G001503"},
    {"Status404", "status:404", 404, "G001404"},
    {"Status500", "status:500", 500, "G001500"},
    {"Status200WithoutBody", "status:200", 200, "G002002"},
    {"NotBase64", "not-base64", 200, "G002002"},
    {"BadJson", "bad-json", 200, "G002003"},
    {"Null", "null", 200, "G002004"},
    {"EmptyObject", "empty-object", 200, "G002005"},
    {"NoCommon", "no-common", 200, "G002005"},
};
// The names become the last part of each test's name, so they must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LocalServer, LocalServerFaultTest, ::testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One error answer of the server and what the client must do with it. The text is a std::string
// because RetryText builds it for one case; the other texts are literals.
struct ProcessCase {
    const char* name;
    const char* error;  // PROCESS:CODE:MESSAGE
    bool hasDialog;
    bool isYesNo;
    std::string text;
    // After OK or Yes:
    int titleLoads;
    // Counted after the button, or straight after the call where no dialog opens. Maintenance
    // expects both this callback and a return to the title.
    int errorCallbacks;
    bool resends;
    bool deletesPrefs;
};
void PrintTo(const ProcessCase& c, std::ostream* os) {
    *os << c.name;
}

// The dialog texts without a message of the server's own are those of the message master
// that title/info brought, as in a real start.
class LocalServerProcessTest : public LocalServerFailureTest,
                               public ::testing::WithParamInterface<ProcessCase> {};

TEST_P(LocalServerProcessTest, ShowsItsDialogAndActs) {
    const ProcessCase& c = GetParam();
    ASSERT_TRUE((Call<TitleInfoRequest, TitleInfoResponse>({"", "android", host->AppVersion()})));
    // The answer of title/info must not be counted with those of user/first, which the checks
    // below expect to be 0 or 1.
    answers = 0;
    // A stored value to watch: it must survive every process but MIGRATION, whose button deletes
    // the saved settings.
    SavePrefs::SavePrefs::Set(SavePrefs::SaveKey::DeviceId, std::string("kept?"));
    // For the case Top this gives "user/first*1=error:TOP:E1:", with an empty message after the
    // last colon.
    SetFault(std::string("user/first*1=error:") + c.error);

    // Call comes back without an answer in both kinds of case: with a dialog still open, or with
    // the error callback already made.
    EXPECT_FALSE((Call<UserFirstRequest, UserFirstResponse>({})));
    ASSERT_EQ(host->dialogs.size(), c.hasDialog ? 1u : 0u);
    if (c.hasDialog) {
        EXPECT_EQ(host->dialogs[0].isYesNo, c.isYesNo);
        EXPECT_EQ(host->dialogs[0].text, c.text);
        EXPECT_EQ(errorCallbacks, 0);
        host->PressYes();
    }
    EXPECT_EQ(host->titleLoads, c.titleLoads);
    EXPECT_EQ(errorCallbacks, c.errorCallbacks);
    EXPECT_EQ(SavePrefs::SavePrefs::HasKey(SavePrefs::SaveKey::DeviceId), !c.deletesPrefs);
    if (c.resends) {
        // The fault was for one call: the same bytes again get the normal answer.
        ASSERT_TRUE(Pump([&] { return answers == 1; }));
        // Asked by path, since the whole log also holds the title/info call made above.
        const auto log = server.Log().EntriesFor("user/first");
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].envelopeDigest, log[1].envelopeDigest);
        EXPECT_EQ(log[1].fault, "");
    } else {
        EXPECT_TRUE(NothingInFlight());
        EXPECT_EQ(server.Log().EntriesFor("user/first").size(), 1u);
        EXPECT_EQ(answers, 0);
    }
    EXPECT_EQ(host->loading, 0);
}

// TOP and MANUAL_RETRY put the code in place of {0}, so "再送 {0}" with E5 is shown as "再送 E5",
// while SHOW_MESSAGE and MIGRATION show the message untouched, {0} included. MAINTENANCE without a
// message still opens its dialog, with empty text. NONE and a process the client does not know,
// here REBOOT, go straight to the error callback.
const ProcessCase processCases[] = {
    {"Top", "TOP:E1:", true, false, "通信エラー\nタイトルに戻ります\n\n[code:E1]", 1, 0, false,
     false},
    {"TopWithServerMessage", "TOP:E3:失敗 {0} です", true, false, "失敗 E3 です", 1, 0, false,
     false},
    {"Version", "VERSION:E4:", true, false, "更新データがあります\nタイトルに戻ります\n\n[code:E4]",
     1, 0, false, false},
    {"ManualRetry", "MANUAL_RETRY:E5:再送 {0}", true, true, "再送 E5", 0, 0, true, false},
    {"ManualRetryWithoutMessage", "MANUAL_RETRY:E12:", true, true, RetryText("E12"), 0, 0, true,
     false},
    {"ShowMessage", "SHOW_MESSAGE:E6:そのまま {0}", true, false, "そのまま {0}", 0, 1, false,
     false},
    {"Migration", "MIGRATION:E7:移行 {0}", true, false, "移行 {0}", 1, 0, false, true},
    {"None", "NONE:E8:", false, false, "", 0, 1, false, false},
    {"Maintenance", "MAINTENANCE:E9:メンテナンス中", true, false, "メンテナンス中", 1, 1, false,
     false},
    {"MaintenanceWithoutText", "MAINTENANCE:E10:", true, false, "", 1, 1, false, false},
    {"Unknown", "REBOOT:E11:", false, false, "", 0, 1, false, false},
};
INSTANTIATE_TEST_SUITE_P(LocalServer, LocalServerProcessTest, ::testing::ValuesIn(processCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Send, unlike Call, leaves the pumping to the test, which can therefore press the button between
// the two transmissions. The holder it returns stays empty until an answer arrives.
TEST_F(LocalServerFailureTest, AManualRetryResendsTheSameBytesAndGetsTheAnswer) {
    SetFault("user/first*1=status:503");
    const auto answer = Send<UserFirstRequest, UserFirstResponse>({});
    ASSERT_TRUE(Pump([&] { return !host->dialogs.empty(); }));
    EXPECT_EQ(host->dialogs[0].text, RetryText("G001503"));
    host->PressYes();
    // Loading is shown again at once on Yes, before another frame has run.
    EXPECT_EQ(host->loading, 1);
    ASSERT_TRUE(Pump([&] { return answer->has_value(); }));
    EXPECT_FALSE((*answer)->deviceId.empty());
    EXPECT_TRUE(host->dialogs.empty());
    EXPECT_EQ(host->loading, 0);
    EXPECT_EQ(errorCallbacks, 0);

    const auto log = server.Log().Entries();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].envelopeDigest, log[1].envelopeDigest);
    // The headers must match as well as the body, so the re-send is a true repeat and not a newly
    // built request.
    EXPECT_EQ(log[0].headers, log[1].headers);
    EXPECT_EQ(log[0].status, 503);
    EXPECT_EQ(log[1].status, 200);
    EXPECT_EQ(log[1].fault, "");
}

TEST_F(LocalServerFailureTest, AutoRetriesResendThenTimeOutWithG001408) {
    // Held far past the client's time-out, which runs on the harness clock.
    SetFault("user/first=delay:600");
    RequestOption option;
    // Two automatic re-sends on top of the first transmission make the three sends of the loop
    // below.
    option.AutoRetryCount = 2;
    Send<UserFirstRequest, UserFirstResponse>({}, option);
    for (std::size_t sends = 1; sends <= 3; ++sends) {
        // The clock stands until the server has logged this send, so the 30 seconds are counted
        // from a request that really arrived. 29.9 s must pass without a dialog; the last 0.1 s
        // brings the time-out, which re-sends after the first and second send and opens the dialog
        // after the third.
        ASSERT_TRUE(PumpUntilLogged(sends));
        harness.StepFrames(1, 29.9);
        EXPECT_TRUE(host->dialogs.empty()) << sends;
        harness.StepFrames(1, 0.1);
    }
    ASSERT_EQ(host->dialogs.size(), 1u);
    EXPECT_TRUE(host->dialogs[0].isYesNo);
    EXPECT_EQ(host->dialogs[0].text, RetryText("G001408"));
    EXPECT_EQ(host->loading, 0);
    EXPECT_TRUE(NothingInFlight());

    const auto log = server.Log().Entries();
    ASSERT_EQ(log.size(), 3u);
    for (const auto& entry : log) {
        EXPECT_EQ(entry.fault, "delay:600");
        EXPECT_EQ(entry.envelopeDigest, log[0].envelopeDigest);
    }
    host->PressNo();
    EXPECT_EQ(errorCallbacks, 1);
    EXPECT_EQ(answers, 0);
    // The server is destroyed with three answers still held: it must not wait for them.
}

TEST_F(LocalServerFailureTest, ARetriedRegistrationWhoseAnswerWasLostIsAnsweredAsBefore) {
    Call<TitleInfoRequest, TitleInfoResponse>({"", "android", host->AppVersion()});
    const auto first = Call<UserFirstRequest, UserFirstResponse>({});
    ASSERT_TRUE(first);
    // Registered on the server, but the answer comes after the client has given up; the
    // device id is not kept yet, so the re-send's common part carries none.
    SetFault("user/registration*1=delay:600");
    const auto answer = Send<UserRegistrationRequest, UserRegistrationResponse>({first->deviceId});
    // The clock may move only once the server has the call. Moved earlier, the client could give
    // up before the registration took place, and there would be no lost answer to test.
    ASSERT_TRUE(Pump([&] { return server.Log().EntriesFor("user/registration").size() == 1; }));
    // One frame of 30 s reaches the client's time-out in a single step.
    harness.StepFrames(1, 30.0);
    ASSERT_EQ(host->dialogs.size(), 1u);
    host->PressYes();
    ASSERT_TRUE(Pump([&] { return answer->has_value(); }));
    EXPECT_EQ(errorCallbacks, 0);
    EXPECT_FALSE((*answer)->token.empty());
    // The session token the client holds afterwards is the one from the repeated answer.
    EXPECT_EQ(CommonTokenManager::Token(), (*answer)->token);
}

TEST_F(LocalServerFailureTest, ARetryAfterALostAnswerGetsTheServersFirstAnswer) {
    Register();
    const std::string registrationToken = CommonTokenManager::Token();
    // The server signs the device in, but its answer comes after the client has given up.
    SetFault("user/login*1=delay:600");
    const auto answer = Send<LoginRequest, LoginResponse>({});
    // As with the registration, the server must have the login before the clock is moved to the
    // time-out.
    ASSERT_TRUE(Pump([&] { return server.Log().EntriesFor("user/login").size() == 1; }));
    harness.StepFrames(1, 30.0);
    ASSERT_EQ(host->dialogs.size(), 1u);
    EXPECT_EQ(host->dialogs[0].text, RetryText("G001408"));
    host->PressYes();
    ASSERT_TRUE(Pump([&] { return answer->has_value(); }));

    // The re-send is recognised and answered as before, with the token issued then.
    const auto logins = server.Log().EntriesFor("user/login");
    ASSERT_EQ(logins.size(), 2u);
    // Equal digests show that the second login was the same envelope, which is what the server can
    // recognise it by.
    EXPECT_EQ(logins[0].envelopeDigest, logins[1].envelopeDigest);
    EXPECT_NE(CommonTokenManager::Token(), registrationToken);
    // The token is proved by use: the server has to find it valid for a further call.
    EXPECT_TRUE((Call<LicenseInfoRequest, LicenseInfoResponse>({})));
    const auto info = server.Log().EntriesFor("license/info");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].tokenState, "valid");
    EXPECT_TRUE(host->dialogs.empty());
}

}  // namespace
}  // namespace Zavel::Common::Network::Http

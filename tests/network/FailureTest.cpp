/*
 * Provokes the ways a call can fail and checks what the player and the caller get to see. A test
 * scripts the server through answer, sends user/first and pumps until a dialog opens or the error
 * callback runs, then presses a button on the fake host and checks the effects. Failures without a
 * usable answer lead to a retry or OK dialog with a code, or to silence, as the request's options
 * decide. Errors the server states in the common part are handled by their process value. The
 * content download has its own size bound and is checked apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/CdnDownloader.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/HttpManagerImplement/HttpClientHost.h"
#include "Common/Network/Http/HttpSettings.h"
#include "Common/Network/Http/Protocol/UserFirstRequest.h"
#include "Common/Network/Http/Protocol/UserFirstResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "tests/network/PipelineFixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/loopback_tls.h"

namespace Zavel::Common::Network::Http {
namespace {

using namespace Protocol;
using TestSupport::PipelineFixture;
using TestSupport::StubAnswer;

// A call of user/first whose outcome the test reads back.
class FailureTest : public PipelineFixture {
protected:
    // Overwrites any ErrorCallback in the given option, so that failures are counted in one place.
    // The callbacks capture this and run during later pumps, so the fixture must outlive the call.
    void Send(RequestOption option = {}) {
        option.ErrorCallback = [this] { ++errorCallbacks; };
        HttpManager::SendRequest<UserFirstRequest, UserFirstResponse>(
            {}, [this](const UserFirstResponse& r) { answers.push_back(r.deviceId); },
            std::move(option));
    }
    bool PumpUntilDialog() {
        return Pump([&] { return !host->dialogs.empty(); });
    }

    int errorCallbacks = 0;
    // The deviceId of each answer that reached the success callback; empty means the callback has
    // not run.
    std::vector<std::string> answers;
};

// One way to get no usable answer, and the code the dialog must then show.
struct NoResponseCase {
    const char* name;
    StubAnswer answer;
    const char* code;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const NoResponseCase& c, std::ostream* os) {
    *os << c.name;
}

class NoResponseCodeTest : public FailureTest,
                           public ::testing::WithParamInterface<NoResponseCase> {};

TEST_P(NoResponseCodeTest, AsksToRetryWithTheCode) {
    answer = [](const TestSupport::ServerCall&) { return GetParam().answer; };
    Send();
    ASSERT_TRUE(PumpUntilDialog());
    ASSERT_EQ(host->dialogs.size(), 1u);
    EXPECT_TRUE(host->dialogs[0].isYesNo);
    EXPECT_EQ(host->dialogs[0].text,
              std::string("通信エラー\nリトライしますか？\n\n[code:") + GetParam().code + "]");
    // Loading has to be over while the dialog still waits for the player, not just after the
    // button.
    EXPECT_EQ(host->loading, 0);
    EXPECT_TRUE(answers.empty());
    // Declining the retry is what finally hands the failure to the caller.
    host->PressNo();
    EXPECT_EQ(errorCallbacks, 1);
}

// G001 is followed by the HTTP status, so 503 gives G001503. G002 is followed by the step that
// failed: 002 the body cannot be decoded, 003 the decoded text is not JSON of the right shape, 004
// it is null, 005 it has no common part. Raw bodies go out as given while Json ones are wrapped
// properly, which is why an empty Raw body ends in 002 and an empty Json text in 003.
const NoResponseCase noResponseCases[] = {
    {"Status503", StubAnswer::Raw(503, ""), "G001503"},
    {"Status404", StubAnswer::Raw(404, "not read"), "G001404"},
    {"NotBase64", StubAnswer::Raw(200, "%%% not base64 %%%"), "G002002"},
    {"EmptyBody", StubAnswer::Raw(200, ""), "G002002"},
    {"NotJson", StubAnswer::Json("not json"), "G002003"},
    {"EmptyText", StubAnswer::Json(""), "G002003"},
    {"WrongShape", StubAnswer::Json(R"({"common":{},"response":{"deviceId":5}})"), "G002003"},
    {"Null", StubAnswer::Json("null"), "G002004"},
    {"EmptyObject", StubAnswer::Json("{}"), "G002005"},
    {"NoCommon", StubAnswer::Json(R"({"response":{}})"), "G002005"},
};
// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Codes, NoResponseCodeTest, ::testing::ValuesIn(noResponseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FailureTest, ANetworkFailureIsG002001) {
    auto settings = server.ClientSettings();
    // Declared for the whole test, because the refused port has to stay in place until the call
    // has failed.
    const engine::loopback::RefusingLoopbackPort closed;
    settings.serverAddress = "https://127.0.0.1:" + std::to_string(closed.Port()) + "/";
    // Must come before Send, which would otherwise reach the fixture's working server.
    HttpSettings::SetCurrent(settings);
    Send();
    ASSERT_TRUE(PumpUntilDialog());
    EXPECT_EQ(host->dialogs[0].text, "通信エラー\nリトライしますか？\n\n[code:G002001]");
}

// The game API's client stops receiving at its cap; the call ends on the no-response road
// with the cause in the log.
TEST_F(FailureTest, AnAnswerPastTheCapIsANetworkFailure) {
    // The capture starts before the send so that the warning logged during the pump is caught.
    TestSupport::LogCapture log;
    const std::size_t cap = HttpManagerImplement::HttpClientHost::MaxAnswerBytes;
    answer = [cap](const TestSupport::ServerCall&) {
        // One byte over the cap is the smallest answer that must be cut off. Had it been received
        // whole, it would have failed at decoding with G002002, so the G002001 below shows that
        // receiving itself was stopped.
        return StubAnswer::Raw(200, std::string(cap + 1, 'A'));
    };
    Send();
    ASSERT_TRUE(PumpUntilDialog());
    EXPECT_EQ(host->dialogs[0].text, "通信エラー\nリトライしますか？\n\n[code:G002001]");
    EXPECT_TRUE(answers.empty());
    const auto warnings = log.Texts(engine::LogType::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
        return w.find("answer larger than") != std::string::npos;
    }));
}

// Content files have a bound of their own: a bundle longer than any answer may be still arrives
// whole from the content server.
TEST_F(FailureTest, AContentFilePastTheAnswerCapArrives) {
    // The same length that fails as a game answer in the test above.
    const std::size_t size = HttpManagerImplement::HttpClientHost::MaxAnswerBytes + 1;
    const engine::loopback::TestAuthority authority{"Zavel Content Test Authority"};
    const engine::loopback::TestCertificate certificate = authority.IssueForLoopback();
    // The client is pointed at this file to accept the content server's certificate, so the file
    // has to exist until the download ends.
    const engine::loopback::TempFile caFile{authority.CertificatePem()};
    engine::loopback::LoopbackHttpServer content(
        &certificate, [size](const engine::loopback::RecordedRequest&) {
            return engine::loopback::CannedAnswer{200, std::string(size, 'B')};
        });
    HttpSettings settings = server.ClientSettings();
    settings.contentServerAddress = content.Url("/");
    settings.caFile = caFile.Path();
    HttpSettings::SetCurrent(settings);
    std::size_t received = 0;
    std::int64_t failure = 0;
    CdnDownloader::DownloadBinaryData(
        "AssetBundle/Android/large", [&](const engine::Bytes& bytes) { received = bytes.size(); },
        [&](std::int64_t code) { failure = code; });
    // Both values start at 0, meaning undecided; whichever callback runs first ends the wait.
    ASSERT_TRUE(Pump([&] { return received > 0 || failure != 0; }));
    EXPECT_EQ(failure, 0);
    EXPECT_EQ(received, size);
    // The downloader puts "/real/" between the content address and the path it was given.
    EXPECT_EQ(content.Requests().at(0).target, "/real/AssetBundle/Android/large");
}

TEST_F(FailureTest, TheOptionsChooseRetryOkOrSilence) {
    struct Case {
        bool manualRetry;
        bool showMessage;
        int dialogs;
        bool isYesNo;
        std::string text;
    };
    // With manual retry on, the message flag makes no difference: the first two rows expect the
    // same Yes/No dialog. With retry off, the flag chooses between a plain OK dialog and no dialog
    // at all.
    const Case cases[] = {
        {true, true, 1, true, "通信エラー\nリトライしますか？\n\n[code:G001500]"},
        {true, false, 1, true, "通信エラー\nリトライしますか？\n\n[code:G001500]"},
        {false, true, 1, false, "通信エラーが発生しました\n\n[code:G001500]"},
        {false, false, 0, false, ""},
    };
    answer = [](const TestSupport::ServerCall&) { return StubAnswer::Raw(500, ""); };
    for (const auto& c : cases) {
        // The fixture is shared by the rows, so the dialogs and the count are reset here. The
        // server's call count cannot be reset and is compared with its value before the send.
        host->dialogs.clear();
        errorCallbacks = 0;
        RequestOption option;
        option.IsNoResponseErrorManualRetry = c.manualRetry;
        option.IsNoResponseErrorNoManualRetryShowErrorMessage = c.showMessage;
        const std::size_t before = server.CallCount();
        Send(option);
        ASSERT_TRUE(PumpUntilCalls(before + 1));
        // Waiting for a dialog alone would time out in the silent row, where the callback is the
        // sole sign that the call has ended.
        ASSERT_TRUE(Pump([&] { return !host->dialogs.empty() || errorCallbacks > 0; }));
        ASSERT_EQ(host->dialogs.size(), static_cast<std::size_t>(c.dialogs));
        EXPECT_EQ(host->loading, 0);
        if (c.dialogs == 0) {
            EXPECT_EQ(errorCallbacks, 1);
            continue;
        }
        EXPECT_EQ(host->dialogs[0].isYesNo, c.isYesNo);
        EXPECT_EQ(host->dialogs[0].text, c.text);
        EXPECT_EQ(errorCallbacks, 0);
        host->PressNo();
        // A No press counts as declining only on the Yes/No dialog. On the OK dialog of the third
        // row the count must stay 0.
        EXPECT_EQ(errorCallbacks, c.isYesNo ? 1 : 0);
    }
}

TEST_F(FailureTest, TheMessageMasterTextReplacesTheFallback) {
    Json::OrderedMap<std::string, std::string> texts;
    // The placeholder stands twice to check that both places receive the code, not just the first.
    texts.Set("G_common_dialog_msg_network_err_03", "もう一度？ {0} / {0}");
    Master::MasterManager::Instance().MergeMessageMaster(texts);
    answer = [](const TestSupport::ServerCall&) { return StubAnswer::Raw(502, ""); };
    Send();
    ASSERT_TRUE(PumpUntilDialog());
    EXPECT_EQ(host->dialogs[0].text, "もう一度？ G001502 / G001502");
    // MasterManager is a singleton that outlives the test. Its entry is set back to the same
    // wording as the fallback, because other tests in this program compare dialogs with that
    // wording.
    texts.Set("G_common_dialog_msg_network_err_03", "通信エラー\nリトライしますか？\n\n[code:{0}]");
    Master::MasterManager::Instance().MergeMessageMaster(texts);
}

TEST_F(FailureTest, ARetryResendsTheSameBytes) {
    int count = 0;
    answer = [&count](const TestSupport::ServerCall&) {
        // The first call gets a 503 and the next ones a good answer, so the retry is what
        // succeeds.
        return ++count == 1 ? StubAnswer::Raw(503, "")
                            : StubAnswer::Json(PipelineFixture::Answer(R"({"retryKey":40})",
                                                                       R"({"deviceId":"d"})"));
    };
    Send();
    ASSERT_TRUE(PumpUntilDialog());
    host->PressYes();
    // Loading is raised again by the press itself, before another frame is pumped.
    EXPECT_EQ(host->loading, 1);
    ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 2u);
    // Encrypting the same text twice gives different bytes, so equal headers and bodies show that
    // the retry sends the stored request and does not build it anew.
    EXPECT_EQ(calls[0].raw.headers, calls[1].raw.headers);
    EXPECT_EQ(calls[0].raw.body, calls[1].raw.body);
    EXPECT_EQ(answers, std::vector<std::string>{"d"});
    EXPECT_EQ(host->loading, 0);
}

// One error from the server and its expected effects. In rows without a dialog, the effects listed
// under the button are expected with no press.
struct ProcessCase {
    const char* name;
    std::string error;  // the "error" object of the common part
    bool hasDialog;
    bool isYesNo;
    std::string text;
    // After OK or Yes:
    int titleLoads;
    int errorCallbacks;
    bool resends;
    bool deletesPrefs;
};
void PrintTo(const ProcessCase& c, std::ostream* os) {
    *os << c.name;
}

class ErrorProcessTest : public FailureTest, public ::testing::WithParamInterface<ProcessCase> {};

TEST_P(ErrorProcessTest, ShowsItsDialogAndActs) {
    const ProcessCase& c = GetParam();
    // Stored beforehand so that a deletion can be seen: of the rows below, only Migration may
    // remove it.
    SavePrefs::SavePrefs::Set(SavePrefs::SaveKey::DeviceId, std::string("kept?"));
    answer = [&c](const TestSupport::ServerCall&) {
        // The row's error object is spliced into the common part as JSON text, next to a retryKey
        // and a token as a normal answer might carry.
        return StubAnswer::Json(
            PipelineFixture::Answer(R"({"retryKey":900,"token":"t","error":)" + c.error + "}"));
    };
    Send();
    ASSERT_TRUE(PumpUntilCalls(1));
    ASSERT_TRUE(Pump([&] { return !host->dialogs.empty() || errorCallbacks > 0; }));
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(host->dialogs.size(), c.hasDialog ? 1u : 0u);
    if (c.hasDialog) {
        EXPECT_EQ(host->dialogs[0].isYesNo, c.isYesNo);
        EXPECT_EQ(host->dialogs[0].text, c.text);
        // While the dialog is open the caller has heard nothing. ShowMessage, for example, goes
        // from 0 to 1 only with the press.
        EXPECT_EQ(errorCallbacks, 0);
        // Stands for OK as well as Yes, since one press serves both kinds of dialog here.
        host->PressYes();
    }
    EXPECT_EQ(host->titleLoads, c.titleLoads);
    EXPECT_EQ(errorCallbacks, c.errorCallbacks);
    EXPECT_EQ(SavePrefs::SavePrefs::HasKey(SavePrefs::SaveKey::DeviceId), !c.deletesPrefs);
    // A second call arrives only if the press resent the request, and it must match the first byte
    // for byte, as after a failure without an answer.
    if (c.resends) {
        ASSERT_TRUE(PumpUntilCalls(2));
        const auto calls = server.Calls();
        EXPECT_EQ(calls[0].raw.headers, calls[1].raw.headers);
        EXPECT_EQ(calls[0].raw.body, calls[1].raw.body);
    }
}

// A missing process acts as TOP, while an unknown one acts as NONE: no dialog, just the error
// callback. The code replaces {0} in the messages of TOP and MANUAL_RETRY, so "再送 {0}" becomes "再送
// E5", but SHOW_MESSAGE and MIGRATION show their text untouched. Maintenance takes its text from
// maintenanceInfo and still opens a dialog, with empty text, when that is absent; it both loads
// the title and calls the error callback.
const ProcessCase processCases[] = {
    {"Top", R"({"code":"E1","process":"TOP"})", true, false,
     "通信エラー\nタイトルに戻ります\n\n[code:E1]", 1, 0, false, false},
    {"TopWithoutProcess", R"({"code":"E2"})", true, false,
     "通信エラー\nタイトルに戻ります\n\n[code:E2]", 1, 0, false, false},
    {"TopWithServerMessage", R"({"code":"E3","process":"TOP","message":"失敗 {0} です"})", true,
     false, "失敗 E3 です", 1, 0, false, false},
    {"Version", R"({"code":"E4","process":"VERSION"})", true, false,
     "更新データがあります\nタイトルに戻ります\n\n[code:E4]", 1, 0, false, false},
    {"ManualRetry", R"({"code":"E5","process":"MANUAL_RETRY","message":"再送 {0}"})", true, true,
     "再送 E5", 0, 0, true, false},
    {"ShowMessage", R"({"code":"E6","process":"SHOW_MESSAGE","message":"そのまま {0}"})", true,
     false, "そのまま {0}", 0, 1, false, false},
    {"Migration", R"({"code":"E7","process":"MIGRATION","message":"移行 {0}"})", true, false,
     "移行 {0}", 1, 0, false, true},
    {"None", R"({"code":"E8","process":"NONE"})", false, false, "", 0, 1, false, false},
    {"Maintenance",
     R"({"code":"E9","process":"MAINTENANCE","maintenanceInfo":{"dialogText":"メンテナンス中"}})",
     true, false, "メンテナンス中", 1, 1, false, false},
    {"MaintenanceWithoutInfo", R"({"code":"E10","process":"MAINTENANCE"})", true, false, "", 1, 1,
     false, false},
    {"Unknown", R"({"code":"E11","process":"REBOOT"})", false, false, "", 0, 1, false, false},
};
// A single row can be run by its name, for example
// Processes/ErrorProcessTest.ShowsItsDialogAndActs/Top.
INSTANTIATE_TEST_SUITE_P(Processes, ErrorProcessTest, ::testing::ValuesIn(processCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zavel::Common::Network::Http

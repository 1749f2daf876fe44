/*
 * Drives the server log through its static send calls while a capture object stands in as the
 * sender, then checks which reports got past suppression. What has been sent is remembered in
 * state shared by the whole process, so the tests reuse tags such as NotHandleException only
 * because that state is reset between them. Some tests also capture the engine log, where a
 * suppressed report leaves no line.
 */
#include "Common/Error/ServerLog.h"

#include <gtest/gtest.h>

#include "Common/Json/JsonConverter.h"
#include "ServerLogCapture.h"
#include "tests/support/log_capture.h"

namespace Zavel::Common::Error {
namespace {

using Tag = ServerLog::Request::Tag;
using Type = ServerLog::Request::ErrorType;

TEST(ServerLog, SuppressesByTagAndMessage) {
    TestSupport::LogCapture logs;
    TestSupport::ServerLogCapture server;
    ServerLog::SendError(Tag::MessageMasterNotFound, "server log test a",
                         ServerLog::ExcludeType::TagAndMessageEqual);
    ServerLog::SendError(Tag::MessageMasterNotFound, "server log test a",
                         ServerLog::ExcludeType::TagAndMessageEqual);
    ServerLog::SendError(Tag::MessageMasterNotFound, "server log test b",
                         ServerLog::ExcludeType::TagAndMessageEqual);
    // Three sends give two reports: the repeat of "a" matches on both tag and message, while "b"
    // differs in its message and passes.
    ASSERT_EQ(server.reports.size(), 2u);
    EXPECT_EQ(server.reports[1].message, "server log test b");
    EXPECT_EQ(logs.Texts(engine::LogType::Error),
              (std::vector<std::string>{"MessageMasterNotFound:server log test a",
                                        "MessageMasterNotFound:server log test b"}));
}

TEST(ServerLog, SuppressesByTagAlone) {
    TestSupport::LogCapture logs;
    TestSupport::ServerLogCapture server;
    ServerLog::SendFatal(Tag::NotHandleException, "first", ServerLog::ExcludeType::TagEqual);
    ServerLog::SendFatal(Tag::NotHandleException, "second", ServerLog::ExcludeType::TagEqual);
    // With TagEqual the message plays no part, so "second" is dropped although its text is new.
    ASSERT_EQ(server.reports.size(), 1u);
    EXPECT_EQ(server.reports[0].errorType, Type::Fatal);
}

// A bad record's report under the crash tag must not silence the crash report that follows.
TEST(ServerLog, AReportByMessageLeavesTheReportByTagToBeSent) {
    TestSupport::ServerLogCapture server;
    ServerLog::SendError(Tag::NotHandleException, "badge count is not a number",
                         ServerLog::ExcludeType::TagAndMessageEqual);
    ServerLog::SendFatal(Tag::NotHandleException, "crash", ServerLog::ExcludeType::TagEqual);
    ServerLog::SendFatal(Tag::NotHandleException, "second crash", ServerLog::ExcludeType::TagEqual);
    // Both kinds of exclusion are now in force for this tag, so this repeat is dropped like the
    // second crash, and four sends leave two reports.
    ServerLog::SendError(Tag::NotHandleException, "badge count is not a number",
                         ServerLog::ExcludeType::TagAndMessageEqual);
    ASSERT_EQ(server.reports.size(), 2u);
    EXPECT_EQ(server.reports[1].message, "crash");
}

// NoExclude keeps three identical sends as three reports and three Warning lines.
TEST(ServerLog, NoExcludeAlwaysSendsAndWarnsInTheLog) {
    TestSupport::LogCapture logs;
    TestSupport::ServerLogCapture server;
    for (int i = 0; i < 3; ++i) {
        ServerLog::SendWarning(Tag::SoundNotFound, "same", ServerLog::ExcludeType::NoExclude);
    }
    EXPECT_EQ(server.reports.size(), 3u);
    EXPECT_EQ(logs.Texts(engine::LogType::Warning).size(), 3u);
}

TEST(ServerLog, ReportTravelsWithNames) {
    const ServerLog::Request request(Type::Error, Tag::SavePrefsDecryptError, "m");
    // The enums are written by name, not by number, and the exact text also fixes the order of the
    // keys.
    EXPECT_EQ(Json::JsonConverter::ToJson(request),
              R"({"errorType":"Error","tag":"SavePrefsDecryptError","message":"m"})");
}

}  // namespace
}  // namespace Zavel::Common::Error

// Fault injection: each fault's answer as the client receives it, its parsing and its count.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/crypto/crypto_error.h"
#include "tests/localserver/test_server.h"
#include "tests/support/wait_until.h"
#include "tools/localserver/envelope_cipher.h"
#include "tools/localserver/envelope_reader.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

// Sets faults on a running server from their text form and checks what the client then receives. A
// fault is written as a path, an optional count and a kind with its arguments; the next call to
// that path meets it, and the log entry names it. Tables cover replaced bodies, bare statuses and
// error processes, while single tests cover counting, clearing, omitted fields and delays. The
// parser is also tested alone, without a server.
class FaultTest : public ::testing::Test {
protected:
    // A new Device makes each call independent of the ones before it.
    Reply CallTitleInfo() {
        Device device;
        return client.Call(device, "title/info");
    }
    // Opens the raw body, since a faulted answer need not be a JSON object and the exact text
    // matters. A body that is not Base64 ends in a CryptoError.
    std::string Deciphered(const Reply& reply) {
        return DecipherText(reply.body, server->Keys().responseKey, kMaxPlainBytes);
    }

    // Declared ahead of the client, which is constructed from it.
    std::unique_ptr<Server> server = StartServer();
    RawClient client{*server};
};

struct BodyFault {
    const char* text;
    // The plain answer, or null when the body must not decipher at all.
    const char* plain;
};

void PrintTo(const BodyFault& fault, std::ostream* out) {
    *out << fault.text;
}

// "bad-json" stops right after a colon, so it deciphers well and fails only when parsed. "null"
// and "{}" are valid JSON that lacks the expected parts.
const BodyFault kBodyFaults[] = {
    {"not-base64", nullptr}, {"bad-json", "{\"common\":{\"nowTime\":"}, {"null", "null"},
    {"empty-object", "{}"},  {"no-common", "{\"response\":{}}"},
};

class BodyFaultTest : public FaultTest, public ::testing::WithParamInterface<BodyFault> {};

TEST_P(BodyFaultTest, ReplacesTheAnswerBody) {
    ASSERT_TRUE(server->Faults().SetFromText(std::string("title/info=") + GetParam().text));
    const Reply reply = CallTitleInfo();
    EXPECT_EQ(reply.status, 200);
    if (GetParam().plain == nullptr) {
        // The failure must come from deciphering, which sets this fault apart from those that open
        // to unusable JSON.
        EXPECT_THROW(Deciphered(reply), engine::CryptoError);
    } else {
        EXPECT_EQ(Deciphered(reply), GetParam().plain);
    }
    const auto log = server->Log().Entries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].fault, GetParam().text);
    EXPECT_TRUE(log[0].common) << "the request is still deciphered and logged";
}

INSTANTIATE_TEST_SUITE_P(Faults, BodyFaultTest, ::testing::ValuesIn(kBodyFaults),
                         [](const auto& info) {
                             std::string name = info.param.text;
                             // Test names may not contain hyphens, so "not-base64" becomes
                             // "notbase64".
                             std::erase(name, '-');
                             return name;
                         });

struct StatusCase {
    int status;
};

void PrintTo(const StatusCase& status, std::ostream* out) {
    *out << status.status;
}

class StatusFaultTest : public FaultTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusFaultTest, AnswersThatStatus) {
    server->Faults().SetFromText("title/info=status:" + std::to_string(GetParam().status));
    const Reply reply = CallTitleInfo();
    // An error status is still a completed HTTP exchange, so no transport failure is reported; the
    // empty body means there is no envelope to open.
    EXPECT_EQ(reply.failure, engine::HttpFailure::None);
    EXPECT_EQ(reply.status, GetParam().status);
    EXPECT_TRUE(reply.body.empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, StatusFaultTest,
                         ::testing::Values(StatusCase{404}, StatusCase{500}, StatusCase{503}),
                         [](const auto& info) {
                             return "Status" + std::to_string(info.param.status);
                         });

// UNHEARD_OF shows that the process is passed on as written and not checked against a list.
const char* const kProcesses[] = {"TOP",       "VERSION", "MANUAL_RETRY", "SHOW_MESSAGE",
                                  "MIGRATION", "NONE",    "MAINTENANCE",  "UNHEARD_OF"};

class ErrorProcessFaultTest : public FaultTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(ErrorProcessFaultTest, CarriesProcessCodeAndMessageOnly) {
    const std::string process = GetParam();
    // Only the first colons separate fields; the message is all that remains and may hold a colon
    // itself. "error:TOP:E42:もう一度:お試しください" gives TOP, E42 and "もう一度:お試しください".
    ASSERT_TRUE(server->Faults().SetFromText("title/info=error:" + process +
                                             ":E42:もう一度:お試しください"));
    const Reply reply = CallTitleInfo();
    ASSERT_TRUE(reply.answer);
    const Json::JsonObject* error = ObjectAt(reply.Common(), "error");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(TextAt(*error, "process"), process);
    EXPECT_EQ(TextAt(*error, "code"), "E42");
    EXPECT_EQ(TextAt(*error, "message"), "もう一度:お試しください");
    const Json::JsonObject* maintenance = ObjectAt(*error, "maintenanceInfo");
    // maintenanceInfo must be there for MAINTENANCE and absent for the other processes.
    EXPECT_EQ(maintenance != nullptr, process == "MAINTENANCE");
    if (maintenance != nullptr) {
        EXPECT_EQ(TextAt(*maintenance, "dialogText"), "もう一度:お試しください");
    }
    EXPECT_EQ(reply.Common().Find("msgMast"), nullptr) << "an error answer carries nothing else";
    EXPECT_TRUE(reply.Response().members.empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, ErrorProcessFaultTest, ::testing::ValuesIn(kProcesses),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '_');
                             return name;
                         });

TEST_F(FaultTest, LimitedFaultCountsOffThenTheNormalAnswerReturns) {
    // "*2" limits the fault to two calls: 502, 502, then 200.
    ASSERT_TRUE(server->Faults().SetFromText("title/info*2=status:502"));
    EXPECT_EQ(CallTitleInfo().status, 502);
    EXPECT_EQ(CallTitleInfo().status, 502);
    EXPECT_EQ(CallTitleInfo().status, 200);
}

TEST_F(FaultTest, FaultStaysOnItsPathUntilCleared) {
    // The leading slashes are not part of the key: plain "title/info" calls meet the fault, and
    // clearing by that name removes it.
    server->Faults().SetFromText("//title/info=status:500");
    Device device;
    EXPECT_EQ(client.Call(device, "user/first").status, 200);
    EXPECT_EQ(CallTitleInfo().status, 500);
    EXPECT_EQ(CallTitleInfo().status, 500);
    server->Faults().Clear("title/info");
    EXPECT_EQ(CallTitleInfo().status, 200);
}

TEST_F(FaultTest, OmitRunsTheHandlerAndLeavesOneResponseFieldOut) {
    // The normal answer supplies the field to omit, so the test does not depend on a particular
    // one.
    const Reply normal = CallTitleInfo();
    ASSERT_TRUE(normal.answer);
    // With two fields or more, something remains after the omission, so an emptied response cannot
    // pass.
    ASSERT_GE(normal.Response().members.size(), 2u);
    const std::string field = normal.Response().members.front().first;
    ASSERT_TRUE(server->Faults().SetFromText("title/info*1=omit:" + field));
    const Reply omitted = CallTitleInfo();
    ASSERT_TRUE(omitted.answer);
    EXPECT_EQ(omitted.Response().Find(field), nullptr);
    EXPECT_EQ(omitted.Response().members.size(), normal.Response().members.size() - 1);
    EXPECT_NE(omitted.Common().Find("nowTime"), nullptr) << "the common part stays whole";
    EXPECT_EQ(server->Log().Entries().back().fault, "omit:" + field);
    EXPECT_NE(CallTitleInfo().Response().Find(field), nullptr) << "one call only";
}

// Replaces the current clock for a scope. The destructor resets it even when a failed ASSERT
// leaves the test early, so later tests do not run on a dead clock.
class ClockOverride {
public:
    explicit ClockOverride(engine::Clock& clock) { engine::Clock::SetCurrent(&clock); }
    ~ClockOverride() { engine::Clock::SetCurrent(nullptr); }
};

TEST_F(FaultTest, DelayHoldsTheAnswerPastTheClientsTimeOut) {
    engine::ManualClock clock;
    // Declared after the clock it points to, so it is destroyed first and the pointer is withdrawn
    // while the clock still exists.
    ClockOverride useClock(clock);
    server->Faults().SetFromText("title/info=delay:600");
    Device device;
    auto request = client.Start("title/info", client.Seal(device.NextCommonJson(), "{}"), 30);
    // Time may move only once the call has reached the server; advancing earlier could time the
    // request out before the fault is met. The call is logged while its answer is still held.
    ASSERT_TRUE(engine::loopback::WaitUntil([&] { return server->Log().Size() == 1; }));
    client.Http().Poll();
    EXPECT_FALSE(request->IsDone()) << "held by the server";
    // 30 seconds reach the client's limit but not the 600 of the delay, so the time-out must come
    // from the client.
    clock.Advance(30);
    const Reply reply = client.Finish(*request);
    EXPECT_EQ(reply.failure, engine::HttpFailure::TimedOut);
    EXPECT_EQ(server->Log().Entries()[0].fault, "delay:600");
}

struct FaultText {
    const char* text;
    bool valid;
};

void PrintTo(const FaultText& text, std::ostream* out) {
    *out << text.text;
}

class FaultTextTest : public ::testing::TestWithParam<FaultText> {};

TEST_P(FaultTextTest, ParsesOnlyTheDocumentedForms) {
    FaultTable table;
    EXPECT_EQ(table.SetFromText(GetParam().text), GetParam().valid);
}

// Rejected rows include a status below 100, a negative delay, a count of 0, an empty path, a
// missing argument and an argument on a kind that takes none. "error:TOP" lacks its code and
// message, whereas "error:MAINTENANCE:M1:" is accepted because the last colon gives an empty
// message. Cases are named by index, as the texts hold characters a test name may not.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTextTest,
    ::testing::Values(
        FaultText{"title/info=status:503", true}, FaultText{"title/info*3=null", true},
        FaultText{"user/login=error:MAINTENANCE:M1:", true},
        FaultText{"user/login=delay:31.5", true}, FaultText{"title/info=status:99", false},
        FaultText{"title/info=status:", false}, FaultText{"title/info=delay:-1", false},
        FaultText{"title/info=error:TOP", false}, FaultText{"title/info=null:1", false},
        FaultText{"title/info=teapot", false}, FaultText{"content/real/a.gz=drop", true},
        FaultText{"title/info=drop:1", false}, FaultText{"title/info*0=null", false},
        FaultText{"title/info", false}, FaultText{"=null", false},
        FaultText{"mission/listCategory=result:InvalidRequest", true},
        FaultText{"mission/listCategory=result:", false},
        FaultText{"friend/sendStamina=omit:presentItemData", true},
        FaultText{"friend/sendStamina=omit:", false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace localserver::testing

// A client's error report as the server's log prints it: one line, whatever the report holds.
#include "tools/localserver/client_report.h"

#include <gtest/gtest.h>

#include "tests/localserver/test_server.h"
#include "tools/localserver/request_log.h"

namespace localserver::testing {
namespace {

// Sends two error reports and one ordinary call to a server, then turns each log entry into its
// printed line; the ordinary call gives none.
TEST(ClientReportTest, AReportIsOneLineWithItsControlCharactersEscaped) {
    std::unique_ptr<Server> server = StartServer();
    RawClient client(*server);
    Device device;
    // JSON decoding makes a real line break and escape character of these. The backslash is
    // doubled in print, so it cannot be confused with the start of an escape.
    client.Call(device, "client/error/log",
                R"({"errorType":"Error","tag":"AssetBundleNotFound",)"
                R"("message":"AssetBundle/Ids/Item/coin_S\n200 user/login\u001b[2J\\"})");
    // A numeric type is printed as its digits, and each missing field as a question mark.
    client.Call(device, "client/error/log", R"({"errorType":2})");
    client.Call(device, "user/first");

    const auto log = server->Log().Entries();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(ClientReport(log[0]),
              "client report: Error AssetBundleNotFound: AssetBundle/Ids/Item/coin_S\\n200 "
              "user/login\\x1b[2J\\\\");
    EXPECT_EQ(ClientReport(log[1]), "client report: 2 ?: ?");
    EXPECT_EQ(ClientReport(log[2]), std::nullopt);
}

}  // namespace
}  // namespace localserver::testing

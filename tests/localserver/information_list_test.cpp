// The notices on the server: "information/list" answers the fixture's notices in their order,
// banners and plain ones alike, with what the client shows of each; one the server's clock has
// not published yet is left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

TEST(InformationListTest, ThePublishedNoticesInTheFixturesOrder) {
    TestClock clock;
    auto server = StartServer({}, clock.Reader());
    RawClient client(*server);
    Device device = client.SignUp();
    const Reply reply = client.Call(device, "information/list");
    ASSERT_EQ(ObjectAt(reply.Common(), "error"), nullptr);
    // "id order image new"
    std::vector<std::string> rows;
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(reply.Response(), "informationList"))) {
        const Json::JsonObject& notice = *value.As<Json::JsonObject>();
        const Json::JsonValue* isNew = notice.Find("isNew");
        rows.push_back(TextAt(notice, "informationId").value_or("?") + " " +
                       std::to_string(IntegerAt(notice, "bannerOrderNum").value_or(-1)) + " " +
                       TextAt(notice, "bannerImgId").value_or("?") + " " +
                       (isNew && *isNew->As<bool>() ? "new" : "-"));
        EXPECT_FALSE(TextAt(notice, "title").value_or("").empty());
        EXPECT_NE(TextAt(notice, "content").value_or("").find("\"content\""), std::string::npos)
            << "the body in the content format";
    }
    EXPECT_EQ(rows,
              (std::vector<std::string>{"info_003 3 banner.png new", "info_001 1 banner.png -",
                                        "info_002 2 banner.png -", "info_004 5  -"}))
        << "info_099 is published in 2099";
    Device stranger;
    EXPECT_NE(ObjectAt(client.Call(stranger, "information/list").Common(), "error"), nullptr)
        << "notices need a session";
}

}  // namespace
}  // namespace localserver::testing

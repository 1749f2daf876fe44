// The home's pop-up notices on the server: "areaMap/info" hands each published notice marked
// `isPopup` to a player once, in the fixture's order, and remembers it with the player, so that
// neither the next arrival nor a restart opens it again; one published later comes on the first
// arrival after its time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/localserver/notice_fixtures.h"
#include "tests/localserver/player_probes.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

constexpr double kTwoDays = 2 * 24 * 3600;

std::vector<std::string> PoppedNotices(const Reply& reply) {
    EXPECT_EQ(ObjectAt(reply.Common(), "error"), nullptr);
    std::vector<std::string> ids;
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(reply.Response(), "informationList"))) {
        const Json::JsonObject& notice = *value.As<Json::JsonObject>();
        EXPECT_FALSE(TextAt(notice, "content").value_or("").empty()) << "the notice whole";
        ids.push_back(TextAt(notice, "informationId").value_or("?"));
    }
    return ids;
}

TEST(AreaMapNoticesTest, EachPublishedPopupNoticeOpensOncePerPlayerAlsoAcrossARestart) {
    TempFolder data;
    TestClock clock;
    ServerOptions options;
    options.keyFolder = TestKeyFolder();
    options.dataFolder = data.Path();
    options.clock = clock.Reader();
    // The clock starts on 2023-11-14 at 22:13 UTC.
    options.fixtureFolder = FixturesWithNotices(
        data.Path() / "fixtures", {NoticeJson("popup_a", true), NoticeJson("plain", false),
                                   NoticeJson("popup_later", true, "2023-11-15T12:00:00.000Z"),
                                   NoticeJson("popup_b", true), NoticeJson("", true)});
    Device first;
    {
        Server server(options);
        RawClient client(server);
        first = client.SignUp();
        ToDownloadFinished(client, first);
        EXPECT_EQ(PoppedNotices(client.Call(first, "areaMap/info", R"({"informationList":[]})")),
                  (std::vector<std::string>{"popup_a", "popup_b"}))
            << "published pop-ups in order; a plain notice, one still to come and one without "
               "an id (which could not be remembered) stay out; the client's word is not read";
        EXPECT_EQ(PoppedNotices(client.Call(first, "areaMap/info")), std::vector<std::string>{});
        const Reply list = client.Call(first, "information/list");
        EXPECT_EQ(ItemsOf(ArrayAt(list.Response(), "informationList")).size(), 4u)
            << "the list still holds every published notice";
    }
    clock.Advance(kTwoDays);
    Server server(options);
    RawClient client(server);
    EXPECT_EQ(PoppedNotices(client.Call(first, "areaMap/info")),
              std::vector<std::string>{"popup_later"})
        << "after a restart only the one published since";
    EXPECT_EQ(PoppedNotices(client.Call(first, "areaMap/info")), std::vector<std::string>{});

    Device second = client.SignUp();
    ToDownloadFinished(client, second);
    EXPECT_EQ(PoppedNotices(client.Call(second, "areaMap/info")),
              (std::vector<std::string>{"popup_a", "popup_later", "popup_b"}))
        << "each player has their own";
}

}  // namespace
}  // namespace localserver::testing

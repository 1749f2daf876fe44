// The home's pop-up notices on the server: "areaMap/info" hands each published notice marked
// `isPopup` to a player once, in the fixture's order, and remembers it with the player, so that
// neither the next arrival nor a restart opens it again; one published later comes on the first
// arrival after its time. The footer menu carries the banner notices.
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
    return NoticeIds(ArrayAt(reply.Response(), "informationList"));
}

// A server on data and a clock of its own whose notices are `notices`; the clock starts on
// 2023-11-14 at 22:13 UTC.
ServerOptions WithNotices(const TempFolder& data, const TestClock& clock,
                          const std::vector<std::string>& notices) {
    ServerOptions options;
    options.keyFolder = TestKeyFolder();
    options.dataFolder = data.Path();
    options.clock = clock.Reader();
    options.fixtureFolder = FixturesWithNotices(data.Path() / "fixtures", notices);
    return options;
}

TEST(AreaMapNoticesTest, EachPublishedPopupNoticeOpensOncePerPlayerAlsoAcrossARestart) {
    TempFolder data;
    TestClock clock;
    const ServerOptions options =
        WithNotices(data, clock,
                    {NoticeJson("popup_a", true), NoticeJson("plain", false),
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

// The footer menu's banners: the home and the stage maps carry the published banner notices (an
// order above 0 and a picture) in banner order, since the client shows the footer's list as it
// comes; the footer's locks stay the fixture's.
std::vector<std::string> FooterBanners(const Reply& reply) {
    EXPECT_EQ(ObjectAt(reply.Common(), "error"), nullptr);
    const Json::JsonObject* footer = ObjectAt(reply.Response(), "footerMenu");
    EXPECT_NE(footer, nullptr);
    if (footer == nullptr) {
        return {};
    }
    const Json::JsonObject* locks = ObjectAt(*footer, "unlockDataMap");
    EXPECT_TRUE(locks != nullptr && ObjectAt(*locks, "exchange") != nullptr)
        << "the fixture's locks come along";
    return NoticeIds(ArrayAt(*footer, "informationList"));
}

TEST(AreaMapNoticesTest, TheFooterOfHomeAndStageMapsCarriesThePublishedBannersInBannerOrder) {
    TempFolder data;
    TestClock clock;
    const std::string published = "2023-11-01T03:00:00.000Z";
    const ServerOptions options =
        WithNotices(data, clock,
                    {NoticeJson("third", false, published, "c.png", 3),
                     NoticeJson("first", false, published, "a.png", 1),
                     NoticeJson("no_picture", false, published, "", 5),
                     NoticeJson("second", false, published, "b.png", 2),
                     NoticeJson("no_order", false, published, "d.png", 0),
                     NoticeJson("later", false, "2023-11-15T12:00:00.000Z", "e.png", 4),
                     NoticeJson("popup", true, published, "f.png", 6)});
    Server server(options);
    RawClient client(server);
    Device device = client.SignUp();
    ToDownloadFinished(client, device);

    const std::vector<std::string> now{"first", "second", "third", "popup"};
    EXPECT_EQ(FooterBanners(client.Call(device, "areaMap/info")), now)
        << "by order, without the one lacking a picture, the one of order 0 and the one to come";
    EXPECT_EQ(FooterBanners(client.Call(device, "areaMap/info")), now)
        << "banners are no news: every answer carries them";
    EXPECT_EQ(
        FooterBanners(client.Call(device, "stageMap/info", R"({"stagemapId":"stagemap_001"})")),
        now);

    clock.Advance(kTwoDays);
    EXPECT_EQ(FooterBanners(client.Call(device, "areaMap/info")),
              (std::vector<std::string>{"first", "second", "third", "later", "popup"}));
}

TEST(AreaMapNoticesTest, NoBannerNoticeGivesTheFooterAnEmptyList) {
    TempFolder data;
    const TestClock clock;
    const ServerOptions options = WithNotices(data, clock, {NoticeJson("plain", false)});
    Server server(options);
    RawClient client(server);
    Device device = client.SignUp();
    ToDownloadFinished(client, device);
    const Reply reply = client.Call(device, "areaMap/info");
    EXPECT_EQ(FooterBanners(reply), std::vector<std::string>{});
    const Json::JsonObject* footer = ObjectAt(reply.Response(), "footerMenu");
    EXPECT_TRUE(footer != nullptr && ArrayAt(*footer, "informationList") != nullptr)
        << "an empty list, not a missing one";
}

}  // namespace
}  // namespace localserver::testing

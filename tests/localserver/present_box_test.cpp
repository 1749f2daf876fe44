// The present box on the server: the fixture's gifts once per player, pages of the waiting
// presents and the history, each present granted once however it is asked for, the coin
// limit judged as the client judges it, and what was received kept across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/localserver/player_probes.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

// Builds one gift row as JSON text. The limit argument is raw JSON spliced in after the reason, so
// it has to begin with its own comma, as in ,"limitDays":1. Nothing is escaped, so ids and items
// must be free of quotes and backslashes. A chara_card gets a fixed card id; other items use the
// item name as the id, so "heart" is both itemType and itemId.
std::string Gift(const std::string& id, const std::string& item, std::int64_t qty,
                 const std::string& limit = "") {
    return R"({"giftId":")" + id + R"(","reasonMsgId":"G_present_reason_welcome")" + limit +
           R"(,"itemData":{"itemType":")" + item + R"(","itemId":")" +
           (item == "chara_card" ? std::string("chara_card_002_01") : item) + R"(","qty":)" +
           std::to_string(qty) +
           R"(,"name":"n","description":"","orderNum":0,"iconParam":"coin"}})";
}

// The project's fixtures with these gifts in the present box.
std::filesystem::path WithGifts(const std::filesystem::path& folder,
                                const std::vector<std::string>& gifts) {
    // The copy throws if a file already exists at the target, so a call needs a folder name not
    // used before.
    std::filesystem::copy(ZAVEL_LOCALSERVER_FIXTURES, folder);
    const std::filesystem::path menu = folder / "menu.json";
    std::ifstream in(menu);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    // The text from the presentBox key up to the gachaHistory key is swapped out whole, so those
    // two must stay neighbours in menu.json: a key placed between them would be lost.
    const std::size_t from = text.find("\"presentBox\"");
    const std::size_t to = text.find("\"gachaHistory\"");
    EXPECT_TRUE(from != std::string::npos && to != std::string::npos);
    std::string list;
    for (const std::string& gift : gifts) {
        list += (list.empty() ? "" : ",") + gift;
    }
    // The inserted text ends in a comma because the gachaHistory key follows it directly. With no
    // gifts the list is an empty array.
    text.replace(from, to - from, "\"presentBox\": {\"gifts\": [" + list + "]},\n  ");
    // The unnamed stream closes at the end of this statement, so the file is complete before a
    // server reads it.
    std::ofstream(menu) << text;
    return folder;
}

// Tests call Start themselves instead of using SetUp, because their gifts differ and some start
// the server twice. Clock and device belong to the fixture and carry over from one start to the
// next.
class PresentBoxTest : public ::testing::Test {
protected:
    // Passing the same data folder to two starts restarts the server on its kept state; the second
    // half of a test that leaves it out begins with a new player.
    void Start(const std::vector<std::string>& gifts, const std::filesystem::path& data = {}) {
        // The client is built on the server, so it goes first, and the old server is gone before a
        // new one opens the same data folder.
        client.reset();
        server.reset();
        ServerOptions options;
        options.keyFolder = TestKeyFolder();
        options.dataFolder = data;
        options.clock = clock.Reader();
        // The counter gives each start its own subfolder, 0, then 1, which keeps the fixture copy
        // from meeting files of an earlier start.
        options.fixtureFolder = WithGifts(fixtures.Path() / std::to_string(starts++), gifts);
        server = std::make_unique<Server>(std::move(options));
        client = std::make_unique<RawClient>(*server);
    }

    // Expects a reply without an error. Outcomes such as AlreadyReceived or UpperLimit arrive as a
    // resultCode in the response and pass here; requests that should be refused with an error use
    // client->Call directly.
    Json::JsonObject Ask(const std::string& path, const std::string& body = "{}") {
        const Reply reply = client->Call(device, path, body);
        EXPECT_EQ(ObjectAt(reply.Common(), "error"), nullptr) << path << " " << body;
        return reply.Response();
    }

    std::vector<std::int64_t> Ids(const std::string& path, std::int64_t start,
                                  std::int64_t size = 100) {
        std::vector<std::int64_t> ids;
        const Json::JsonObject page = Ask(path, R"({"start":)" + std::to_string(start) +
                                                    R"(,"size":)" + std::to_string(size) + "}");
        for (const Json::JsonValue& row : *ArrayAt(page, "dataList")) {
            // A row without an id becomes 0, which shows up as a mismatch in the compared list.
            ids.push_back(IntegerAt(*row.As<Json::JsonObject>(), "presentId").value_or(0));
        }
        return ids;
    }

    std::string Receive(std::int64_t id) {
        return TextAt(
                   Ask("presentBox/receivePresent", R"({"presentId":)" + std::to_string(id) + "}"),
                   "resultCode")
            .value_or("");
    }

    std::int64_t Coins() { return HeldCoins(*server, device); }

    TestClock clock;
    TempFolder fixtures;
    int starts = 0;
    // Members are destroyed in reverse order, so client and server go before the fixture folder
    // and the clock declared above them.
    std::unique_ptr<Server> server;
    std::unique_ptr<RawClient> client;
    Device device;
};

TEST_F(PresentBoxTest, PagesOfAtMostAHundredNewestFirstAndTheBadgeCountsThem) {
    std::vector<std::string> gifts;
    // One gift more than the largest page, so that a second page has exactly one row.
    for (int i = 0; i < 101; ++i) {
        gifts.push_back(Gift("g" + std::to_string(i), "heart", 1));
    }
    Start(gifts);
    device = client->SignUp();
    const Reply login = client->Call(device, "user/login");
    EXPECT_EQ(TextAt(*ObjectAt(login.Common(), "badgeMap"), "presentbox"), "101");
    const std::vector<std::int64_t> first = Ids("presentBox/list", 0);
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(first.front(), 101) << "newest first";
    // start is an offset into the newest-first rows: 0 to 99 hold ids 101 down to 2, and offset
    // 100 holds id 1. An offset equal to the count gives an empty page, not an error.
    EXPECT_EQ(Ids("presentBox/list", 100), (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(Ids("presentBox/list", 101).empty());
    // presentCount is the number of all waiting presents, not of the rows on this page.
    EXPECT_EQ(IntegerAt(Ask("presentBox/list", R"({"start":0,"size":1})"), "presentCount"), 101);
    for (const char* bad :
         {R"({"start":0,"size":101})", R"({"start":0,"size":0})", R"({"start":-1,"size":10})"}) {
        const Reply refused = client->Call(device, "presentBox/list", bad);
        EXPECT_NE(ObjectAt(refused.Common(), "error"), nullptr) << bad;
    }
    // The list size sent here does not cap what is received: all 101 presents go, leaving 0.
    EXPECT_EQ(IntegerAt(Ask("presentBox/receivePresentAll", R"({"refleshListSize":100})"),
                        "presentCount"),
              0);
    EXPECT_EQ(IntegerAt(Ask("presentBox/history", R"({"start":0,"size":100})"), "historyCount"),
              101);
    EXPECT_EQ(Ids("presentBox/history", 100).size(), 1u);
}

TEST_F(PresentBoxTest, EachPresentIsGrantedOnceAndACardEntersTheHoldings) {
    const TempFolder data;
    Start({Gift("card", "chara_card", 1), Gift("coin", "coin", 500)}, data.Path());
    device = client->SignUp();
    client->Call(device, "user/login");
    const std::vector<std::int64_t> ids = Ids("presentBox/list", 0);
    // Ids follow the order of the gifts in the fixture, so the card is 1 and the coins are 2.
    ASSERT_EQ(ids, (std::vector<std::int64_t>{2, 1}));

    const Json::JsonObject card = Ask("presentBox/receivePresent", R"({"presentId":1})");
    EXPECT_EQ(TextAt(card, "resultCode"), "Success");
    EXPECT_EQ(IntegerAt(card, "presentCount"), 1);
    const Json::JsonObject* received = ObjectAt(card, "receiveData");
    ASSERT_NE(received, nullptr);
    ASSERT_NE(ObjectAt(*received, "charaCardData"), nullptr);
    EXPECT_EQ(TextAt(*ObjectAt(*received, "charaCardData"), "cardId"), "chara_card_002_01");
    EXPECT_EQ(Receive(1), "AlreadyReceived");

    // Taken before receive-all, so the later check for exactly 500 more covers both the grant and
    // the repeated single request for the same present.
    const std::int64_t before = Coins();
    const Json::JsonObject all = Ask("presentBox/receivePresentAll", R"({"refleshListSize":100})");
    EXPECT_EQ(TextAt(all, "resultCode"), "Success");
    EXPECT_EQ(ArrayAt(all, "dataList")->size(), 0u);
    EXPECT_EQ(Receive(2), "AlreadyReceived") << "received by receive-all, then singly";
    EXPECT_EQ(Receive(99), "AlreadyReceived") << "never granted";
    EXPECT_EQ(Coins(), before + 500);

    // The same gifts are offered again over the same data folder, and the same device logs in, so
    // a second handing out would show in the list.
    Start({Gift("card", "chara_card", 1), Gift("coin", "coin", 500)}, data.Path());
    client->Call(device, "user/login");
    EXPECT_TRUE(Ids("presentBox/list", 0).empty()) << "gifts given once, across a restart";
    EXPECT_EQ(Ids("presentBox/history", 0), (std::vector<std::int64_t>{2, 1}));
    bool held = false;
    server->Api().WithPlayer(device.deviceId, [&](const Player& p) {
        // Looks in the stored belongings rather than a reply. A missing level leaves held false
        // instead of following a null pointer.
        const Json::JsonObject* cards = ObjectAt(p.belongings, "cardStore");
        const Json::JsonObject* chara = cards ? ObjectAt(*cards, "charaCards") : nullptr;
        held = chara && ObjectAt(*chara, "chara_card_002_01");
    });
    EXPECT_TRUE(held);
}

TEST_F(PresentBoxTest, CoinsThatWouldReachTheLimitStayAndAPastLimitExpires) {
    // A new player holds 1,000 of 9,999,999 coins.
    constexpr std::int64_t room = 9'999'999 - 1'000;
    // With 1,000 coins held, "exact" would make 9,999,999 and is refused, while "below" makes
    // 9,999,998 and is granted.
    Start({Gift("exact", "coin", room), Gift("below", "coin", room - 1),
           Gift("soon", "heart", 1, R"(,"limitDays":1)")});
    device = client->SignUp();
    client->Call(device, "user/login");
    ASSERT_EQ(Ids("presentBox/list", 0), (std::vector<std::int64_t>{3, 2, 1}));
    EXPECT_EQ(Receive(1), "UpperLimit") << "reaching the limit exactly";
    EXPECT_EQ(Receive(2), "Success") << "one below it";
    // The answer is still UpperLimit, not AlreadyReceived: a refused present stays waiting and can
    // be asked for again.
    EXPECT_EQ(Receive(1), "UpperLimit") << "now one short of it";

    // Receive-all passes over the coins that do not fit, sets isExcludedFile, and still grants the
    // heart, so one present remains.
    const Json::JsonObject all = Ask("presentBox/receivePresentAll", R"({"refleshListSize":100})");
    const bool* excluded = all.Find("isExcludedFile")->As<bool>();
    EXPECT_TRUE(excluded && *excluded);
    EXPECT_EQ(IntegerAt(all, "presentCount"), 1) << "the coins stay";

    // No data folder is shared here, so a new player signs up and the present ids begin at 1
    // again.
    Start({Gift("later", "heart", 1, R"(,"limitDays":1)")});
    device = client->SignUp();
    client->Call(device, "user/login");
    // One limit day is 86,400 seconds on the test clock. The limit itself still counts as inside;
    // a millisecond later the present is out of the list, and asking for it by id says Expired.
    clock.Advance(24 * 60 * 60);
    EXPECT_EQ(Ids("presentBox/list", 0).size(), 1u) << "exactly at its limit it still waits";
    clock.Advance(0.001);
    EXPECT_TRUE(Ids("presentBox/list", 0).empty());
    EXPECT_EQ(Receive(1), "Expired");
    // The badge comes with the login reply, so a new login is needed to see that the expired
    // present is no longer counted.
    const Reply login = client->Call(device, "user/login");
    EXPECT_EQ(TextAt(*ObjectAt(login.Common(), "badgeMap"), "presentbox"), "0");
}

}  // namespace
}  // namespace localserver::testing

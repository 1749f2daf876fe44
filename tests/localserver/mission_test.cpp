// Missions on the server: progress from the finishes it accepted, each reward paid once however
// it is asked for (singly, by receive-all, after a restart), the receive-all's characters only
// narrowing what is complete, and the footer's badge counting what is ready.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/MissionListAllResponse.h"
#include "src/Common/Network/Http/Protocol/MissionReceiveRewardResponse.h"
#include "tests/localserver/player_probes.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::MissionCategory;
using Protocol::Data::MissionResultCode;

// Turns the answer back into text and parses it with the client's own converter, so the checks
// that follow see the record as the client would. A failed parse is recorded without stopping the
// test and yields a default record, which is why callers assert the optional fields before they
// dereference them.
template <class Record>
Record Read(const Json::JsonObject& response) {
    const auto record =
        Zavel::Common::Json::JsonConverter::FromJson<Record>(ToJsonText(Object(response)));
    EXPECT_TRUE(record);
    return record.value_or(Record{});
}

// Missions() stores -1 for a number the answer lacks, while indexing the map with an unlisted id
// creates a row of zeros. Where the difference matters, check contains() first.
struct Row {
    std::int64_t progress;
    std::int64_t target;
};

class MissionTest : public ::testing::Test {
protected:
    // Starts the server, or restarts it when called again. The client is built on the server, so
    // it goes first, and the old server is gone before the new one opens the same data folder.
    // Clock, folder and device stay in the fixture, so a second call continues with the same
    // player at the same time.
    void Start() {
        client.reset();
        server.reset();
        ServerOptions options;
        options.keyFolder = TestKeyFolder();
        options.dataFolder = data.Path();
        options.clock = clock.Reader();
        options.fixtureFolder = ZAVEL_LOCALSERVER_FIXTURES;
        server = std::make_unique<Server>(std::move(options));
        client = std::make_unique<RawClient>(*server);
    }

    // Sends one request as the test's device and expects no common error. A refusal told in the
    // response itself, such as resultCode "InvalidRequest", passes through for the caller to
    // judge. The badge changes only when an answer carries a badgeMap; otherwise it keeps the
    // value seen last.
    Json::JsonObject Ask(const std::string& path, const std::string& body = "{}") {
        const Reply reply = client->Call(device, path, body);
        EXPECT_EQ(ObjectAt(reply.Common(), "error"), nullptr) << path << " " << body;
        if (const Json::JsonObject* badges = ObjectAt(reply.Common(), "badgeMap")) {
            badge = TextAt(*badges, "mission").value_or("");
        }
        return reply.Response();
    }

    // One accepted play of stage 902_02: start, five seconds on the test clock, finish with the
    // score. Tests that aim at an exact second have to subtract those five seconds.
    void Play(std::int64_t score) {
        Ask("puzzle/startGame", R"({"stagemapId":"stagemap_902","stageId":"stage_902_02",)"
                                R"("deckNo":1,"puzzleItemList":[],"supportUserNo":0})");
        clock.Advance(5);
        Ask("puzzle/finishGame", StageFinishBody(score));
    }

    // The listed missions by id, and each category's ready count.
    std::map<std::int64_t, Row> Missions(std::map<std::string, std::int64_t>* ready = nullptr) {
        // Ids are unique keys here, so the categories flatten into one map. The ready counts are
        // written into the caller's map without clearing it, and the request goes through Ask, so
        // a badge in the answer is refreshed as well.
        std::map<std::int64_t, Row> rows;
        const Json::JsonObject answer = Ask("mission/listAll");
        EXPECT_EQ(TextAt(answer, "resultCode"), "Success");
        for (const Json::JsonValue& value : ItemsOf(ArrayAt(answer, "missionCategoryData"))) {
            const Json::JsonObject& category = *value.As<Json::JsonObject>();
            if (ready) {
                (*ready)[TextAt(category, "category").value_or("")] =
                    IntegerAt(category, "clearCount").value_or(-1);
            }
            for (const Json::JsonValue& mission : ItemsOf(ArrayAt(category, "missionList"))) {
                const Json::JsonObject& m = *mission.As<Json::JsonObject>();
                rows[IntegerAt(m, "missionId").value_or(0)] = {
                    IntegerAt(m, "progressValue").value_or(-1),
                    IntegerAt(m, "targetValue").value_or(-1)};
            }
        }
        return rows;
    }

    // Returns the result code as text, or an empty string if there is none, so a missing code
    // fails the comparison at the call.
    std::string Receive(std::int64_t id) {
        return TextAt(Ask("mission/receiveReward", R"({"missionId":)" + std::to_string(id) + "}"),
                      "resultCode")
            .value_or("");
    }

    std::int64_t Presents() {
        return IntegerAt(Ask("presentBox/list", R"({"start":0,"size":100})"), "presentCount")
            .value_or(-1);
    }

    // Goes to the server directly instead of through Ask, so reading the wallet leaves the badge
    // as it was.
    std::int64_t Coins() { return HeldCoins(*server, device); }

    // Members are destroyed in reverse order: the client before the server, and the server before
    // the folder and the clock it was given. Keep this order when adding fields.
    TestClock clock;
    TempFolder data;
    std::unique_ptr<Server> server;
    std::unique_ptr<RawClient> client;
    Device device;
    std::string badge;
};

TEST_F(MissionTest, ProgressFollowsTheAcceptedFinishes) {
    Start();
    device = client->SignUp();
    std::map<std::string, std::int64_t> ready;
    std::map<std::int64_t, Row> rows = Missions(&ready);
    EXPECT_EQ(ready, (std::map<std::string, std::int64_t>{
                         {"Daily", 0}, {"Weekly", 0}, {"Normal", 0}, {"Character", 0}}))
        << "no event missions in the fixture, so no event category";
    EXPECT_EQ(rows[2001].progress, 0);
    EXPECT_EQ(badge, "0");

    Play(1200);
    Play(900);  // below the best: the best counts
    // The badge is only as fresh as the last answer that carried one, so a request is made after
    // the plays before it is compared.
    Ask("user/login");
    // One ready mission each in the daily, normal and character categories, as the counts below
    // confirm: 1 + 1 + 1.
    EXPECT_EQ(badge, "3") << "the footer's badge at the next sign-in";
    rows = Missions(&ready);
    // The higher of 1200 and 900, neither the later score nor their sum of 2100. It passes the
    // target of 1000, so this mission is ready.
    EXPECT_EQ(rows[2001].progress, 1200);
    EXPECT_EQ(rows[2001].target, 1000);
    // Two plays of one stage count as one stage cleared, here and in the weekly mission on the
    // next line.
    EXPECT_EQ(rows[2201].progress, 1) << "one stage cleared";
    EXPECT_EQ(rows[2101].progress, 1);
    EXPECT_EQ(rows[2202].progress, 1200);
    EXPECT_EQ(ready["Daily"], 1);
    EXPECT_EQ(ready["Normal"], 1);
    EXPECT_EQ(ready["Character"], 1);
    EXPECT_EQ(badge, "3");

    // What the popup reads of the answers.
    const auto listAll = Read<Protocol::MissionListAllResponse>(Ask("mission/listAll"));
    EXPECT_EQ(listAll.resultCode, MissionResultCode::Success);
    ASSERT_TRUE(listAll.missionCategoryData && listAll.charaMasterData);
    EXPECT_EQ(listAll.charaMasterData->size(), 3u);
    // With no event category in the list, the character category sits at index 3.
    EXPECT_EQ(listAll.missionCategoryData->at(3).category, MissionCategory::Character);
    const auto& daily = listAll.missionCategoryData->at(0);
    ASSERT_TRUE(daily.missionList && !daily.missionList->empty());
    EXPECT_EQ(daily.missionList->front().detailsText, "ステージ 902-2 で 1,000 点をとろう");
    EXPECT_EQ(daily.missionList->front().itemData->qty, 500);
    const auto received = Read<Protocol::MissionReceiveRewardResponse>(
        Ask("mission/receiveReward", R"({"missionId":2001})"));
    EXPECT_EQ(received.resultCode, MissionResultCode::Success);
    ASSERT_TRUE(received.missionData);
    // The daily count was 1 before this request; the answer already carries the count after the
    // payment.
    EXPECT_EQ(received.missionData->at(0).clearCount, 0) << "the daily reward was the one ready";

    const Json::JsonObject character = Ask("mission/listCategory", R"({"category":"Character"})");
    const Json::JsonArray& only = ItemsOf(ArrayAt(character, "missionCategoryData"));
    ASSERT_EQ(only.size(), 1u);
    // Ready missions counted per character. A character with none ready is left out of the map,
    // not listed with 0, hence the has_value check for chara_002.
    const Json::JsonObject* byChara = ObjectAt(*only[0].As<Json::JsonObject>(), "clearCountMap");
    ASSERT_NE(byChara, nullptr);
    EXPECT_EQ(IntegerAt(*byChara, "chara_001"), 1);
    EXPECT_FALSE(IntegerAt(*byChara, "chara_002").has_value());
    EXPECT_EQ(TextAt(Ask("mission/listCategory", R"({"category":"Later"})"), "resultCode"),
              "InvalidRequest");
}

TEST_F(MissionTest, EachRewardIsPaidOnceAcrossARestart) {
    Start();
    device = client->SignUp();
    Play(1200);
    // Both baselines are taken after the play, so whatever the finish itself paid does not disturb
    // the differences checked below.
    const std::int64_t coins = Coins();
    const std::int64_t presents = Presents();

    EXPECT_EQ(Receive(2202), "InvalidRequest") << "not complete";
    EXPECT_EQ(Receive(9999), "InvalidRequest") << "no such mission";
    EXPECT_EQ(Receive(2001), "Success");
    EXPECT_EQ(Coins(), coins + 500) << "a wallet reward the fixture keeps out of the box";
    EXPECT_EQ(Receive(2201), "Success");
    EXPECT_EQ(Presents(), presents + 1) << "the fixture sends this reward to the present box";
    // A repeated request gets its own code, distinct from the "InvalidRequest" for an incomplete
    // or unknown mission, and leaves the wallet alone.
    EXPECT_EQ(Receive(2001), "AlreadyReceived");
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_FALSE(Missions().contains(2001)) << "a received mission is no longer listed";

    Start();
    EXPECT_EQ(Receive(2201), "AlreadyReceived");
    // Nothing in this category is ready any more, yet receive-all answers "Success". Only the
    // unchanged presents and coins show that it paid nothing.
    const Json::JsonObject all = Ask("mission/receiveRewardAll", R"({"category":"Normal"})");
    EXPECT_EQ(TextAt(all, "resultCode"), "Success");
    EXPECT_EQ(Presents(), presents + 1);
    EXPECT_EQ(Coins(), coins + 500);
}

TEST_F(MissionTest, ReceiveAllTakesTheCompleteOnesOfTheListedCharacters) {
    Start();
    device = client->SignUp();
    Play(1200);
    const std::int64_t coins = Coins();
    // The narrowed request has to come first: once chara_001's reward is paid, the unchanged
    // wallet would no longer prove that the list was respected.
    const Json::JsonObject narrowed =
        Ask("mission/receiveRewardAll", R"({"category":"Character","charaIdList":["chara_002"]})");
    EXPECT_EQ(TextAt(narrowed, "resultCode"), "Success");
    EXPECT_EQ(Coins(), coins) << "chara_001's mission was not asked for";

    // An empty character list means no narrowing, so chara_001's 300 coins are paid now.
    const Json::JsonObject all =
        Ask("mission/receiveRewardAll", R"({"category":"Character","charaIdList":[]})");
    EXPECT_EQ(Coins(), coins + 300);
    // Three were ready after the play and one has just been received.
    EXPECT_EQ(badge, "2") << "the daily and normal rewards still wait";
    // The answer carries the counts, not rows the popup would add twice.
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(all, "missionData"))) {
        const Json::JsonObject& category = *value.As<Json::JsonObject>();
        EXPECT_TRUE(ItemsOf(ArrayAt(category, "missionList")).empty());
        if (TextAt(category, "category") == "Character") {
            EXPECT_EQ(IntegerAt(category, "clearCount"), 0);
        }
    }
    const std::map<std::int64_t, Row> rows = Missions();
    EXPECT_FALSE(rows.contains(2301));
    EXPECT_TRUE(rows.contains(2302)) << "an open mission stays";
}

// Daily missions start afresh at the server's midnight (UTC+9) and weekly ones on Monday's:
// the progress counts that period's plays only, and a reward received is refused until the
// period turns, however it is asked for and across a restart, and then paid once more.
TEST_F(MissionTest, DailyAndWeeklyMissionsStartAfreshWhenTheirPeriodTurns) {
    constexpr std::int64_t kDaily = 2001;   // 1,000 points on stage 902-2
    constexpr std::int64_t kWeekly = 2101;  // three stages cleared
    constexpr std::int64_t kLasting = 2201;
    // The test clock starts on a Wednesday, 07:13:20 in the server's zone; a play takes 5 s.
    constexpr double kPlaySeconds = 5;
    // 07:13:20 plus 16:46:40 is 24:00:00, so this is 60,400 seconds.
    constexpr double kToMidnight = 16 * 3600 + 46 * 60 + 40;
    constexpr double kDay = 24 * 3600;
    Start();
    device = client->SignUp();
    Play(1200);
    EXPECT_EQ(Receive(kDaily), "Success");
    EXPECT_EQ(Receive(kLasting), "Success");
    EXPECT_EQ(Receive(2301), "Success");  // the character's, out of the badge's way

    // Each period's end, as the rows carry it.
    std::map<std::int64_t, std::string> ends;
    const Json::JsonObject listed = Ask("mission/listAll");
    for (const Json::JsonValue& category : ItemsOf(ArrayAt(listed, "missionCategoryData"))) {
        for (const Json::JsonValue& value :
             ItemsOf(ArrayAt(*category.As<Json::JsonObject>(), "missionList"))) {
            const Json::JsonObject& mission = *value.As<Json::JsonObject>();
            // Lasting missions have no end, so a limitTime that is absent or not a string is noted
            // as "none".
            const Json::JsonValue* limit = mission.Find("limitTime");
            ends[IntegerAt(mission, "missionId").value_or(0)] =
                limit && limit->As<std::string>() ? *limit->As<std::string>() : "none";
        }
    }
    // 15:00 UTC is 00:00 of the next day in UTC+9. Another daily mission is read here because
    // kDaily has been received and is no longer listed.
    EXPECT_EQ(ends[2002], "2023-11-15T15:00:00.000Z") << "the coming midnight in the server's zone";
    // The 19th at 15:00 UTC is Monday the 20th at midnight in the server's zone.
    EXPECT_EQ(ends[kWeekly], "2023-11-19T15:00:00.000Z") << "the coming Monday";
    EXPECT_EQ(ends[2202], "none");

    // The play already used 5 of the 60,400 seconds, so 60,394 more bring the clock to 23:59:59.
    clock.Advance(kToMidnight - 1 - kPlaySeconds);
    Start();  // the period's receipts outlast a restart
    EXPECT_EQ(Receive(kDaily), "AlreadyReceived") << "a second before midnight";
    Ask("mission/receiveRewardAll", R"({"category":"Daily","charaIdList":[]})");
    EXPECT_FALSE(Missions().contains(kDaily));

    const std::int64_t coins = Coins();
    // From 23:59:59 to 00:00:01 on Thursday.
    clock.Advance(2);
    std::map<std::int64_t, Row> rows = Missions();
    // Asserted before the progress is read, because indexing an unlisted id would give 0 and let
    // the next check pass for the wrong reason.
    ASSERT_TRUE(rows.contains(kDaily)) << "listed again the next day";
    EXPECT_EQ(rows[kDaily].progress, 0) << "yesterday's score is not today's";
    EXPECT_EQ(rows[kWeekly].progress, 1) << "the week goes on";
    EXPECT_FALSE(rows.contains(kLasting)) << "a lasting mission stays received";
    EXPECT_EQ(Receive(kDaily), "InvalidRequest") << "not complete today";

    Play(1100);
    EXPECT_EQ(Missions()[kDaily].progress, 1100);
    // Only the daily reward is ready: the lasting and the character's were received, and the
    // weekly stands at one stage of three.
    EXPECT_EQ(badge, "1");
    EXPECT_EQ(Receive(kDaily), "Success");
    EXPECT_EQ(Coins(), coins + 500) << "paid once more in the new day";
    EXPECT_EQ(Receive(kDaily), "AlreadyReceived");
    Ask("mission/receiveRewardAll", R"({"category":"Daily","charaIdList":[]})");
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_EQ(Receive(kLasting), "AlreadyReceived");

    // Sunday, a second before Monday's midnight, then Monday.
    clock.Advance(4 * kDay - 2 - kPlaySeconds);
    // The clock stood at Thursday 00:00:06 after the play; four days less seven seconds make it
    // Sunday 23:59:59. Thursday's play repeated Wednesday's stage, so the week still counts one.
    EXPECT_EQ(Missions()[kWeekly].progress, 1);
    // Lands exactly on Monday 00:00:00, which already belongs to the new week.
    clock.Advance(1);
    rows = Missions();
    EXPECT_EQ(rows[kWeekly].progress, 0) << "a new week";
    EXPECT_EQ(rows[kDaily].progress, 0);
    EXPECT_EQ(badge, "0");
}

// The good's record as the exchange's load lists it, in a request body for its store.
std::string ExchangeBody(const Json::JsonObject& load, const char* storeKey, const char* storeType,
                         const std::string& goodsId) {
    // The store goes by two names: storeKey finds it in the load's answer, storeType names it in
    // the request. The good is sent back whole, as it was listed. If it is not found, the failure
    // is recorded and an empty body lets the test run on.
    const Json::JsonObject* stores = ObjectAt(load, "stores");
    const Json::JsonObject* store = stores ? ObjectAt(*stores, storeKey) : nullptr;
    for (const Json::JsonValue& value : ItemsOf(store ? ArrayAt(*store, "goodsList") : nullptr)) {
        const Json::JsonObject& good = *value.As<Json::JsonObject>();
        const Json::JsonObject* detail = ObjectAt(good, "goodsDetail");
        if (detail && TextAt(*detail, "goodsId") == goodsId) {
            Json::JsonObject body;
            Put(body, "storeType", Text(storeType));
            Put(body, "goods", Object(good));
            return ToJsonText(Object(std::move(body)));
        }
    }
    ADD_FAILURE() << "no " << goodsId;
    return "{}";
}

// Exchanges made, hearts sent to friends and server days logged in count as the server recorded
// them: a day once however often the home is asked, a refused exchange and a second heart to the
// same friend that day not at all; each reward is paid once.
TEST_F(MissionTest, ExchangesHeartsAndLoginDaysCountWhatTheServerRecorded) {
    constexpr std::int64_t kExchange = 2203;
    constexpr std::int64_t kHearts = 2204;
    constexpr std::int64_t kLogins = 2205;
    constexpr double kDay = 24 * 3600;
    Start();
    device = client->SignUp();
    ToDownloadFinished(*client, device);
    std::map<std::int64_t, Row> rows = Missions();
    EXPECT_EQ(rows[kExchange].progress, 0);
    EXPECT_EQ(rows[kHearts].progress, 0);
    EXPECT_EQ(rows[kLogins].progress, 0) << "no home reached yet";

    Ask("areaMap/info");
    Ask("areaMap/info");
    EXPECT_EQ(Missions()[kLogins].progress, 1) << "one server day, asked twice";
    EXPECT_EQ(Receive(kLogins), "InvalidRequest") << "not complete";
    for (int day = 0; day < 2; ++day) {
        clock.Advance(kDay);
        Ask("areaMap/info");
    }
    // The first day, asked twice, plus the two days of the loop.
    EXPECT_EQ(Missions()[kLogins].progress, 3);

    // 5,000 coins for 50 friend medals: counted once the server has paid it; the same good again
    // this cycle is refused and counts nothing.
    const Json::JsonObject load = Ask("exchange/load");
    const std::string body = ExchangeBody(load, "medalStore", "medal_store", "md_a_02");
    Ask("exchange/cycle/goods/exchange", body);
    // The identical body is sent again. The refusal arrives as errorInfo inside the response, not
    // as a common error, which Ask would report.
    const Json::JsonObject again = Ask("exchange/cycle/goods/exchange", body);
    EXPECT_NE(ObjectAt(again, "errorInfo"), nullptr) << "sold out for this cycle";
    EXPECT_EQ(Missions()[kExchange].progress, 1);

    Device friendDevice = client->SignUp();
    ToDownloadFinished(*client, friendDevice);
    // Friend requests address players by number, which is read from the server's record of the
    // device.
    const auto userNoOf = [&](const Device& who) {
        std::int32_t userNo = 0;
        server->Api().WithPlayer(who.deviceId,
                                 [&](const Player& player) { userNo = player.userNo; });
        return std::to_string(userNo);
    };
    // Ask speaks only for the fixture's device, so this calls the client directly to let either
    // player send, and leaves the badge untouched.
    const auto send = [&](Device& from, const Device& to) {
        const Reply reply =
            client->Call(from, "friend/sendStamina", R"({"userNo":)" + userNoOf(to) + "}");
        return TextAt(reply.Response(), "responseCode").value_or("");
    };
    EXPECT_EQ(send(device, friendDevice), "user_is_not_friend");
    // One side applies and the other accepts; before that, a heart is refused as
    // "user_is_not_friend".
    client->Call(device, "friend/apply", R"({"userNo":)" + userNoOf(friendDevice) + "}");
    client->Call(friendDevice, "friend/reply",
                 R"({"userNo":)" + userNoOf(device) + R"(,"isAccept":true})");
    EXPECT_EQ(send(device, friendDevice), "success");
    EXPECT_EQ(send(device, friendDevice), "cannot_send_stamina_today");
    clock.Advance(kDay);
    EXPECT_EQ(send(device, friendDevice), "success");
    EXPECT_EQ(send(friendDevice, device), "success") << "the friend's heart is the friend's";
    rows = Missions();
    // Of the five sends, two were refused and one was the friend's own, which leaves two for this
    // player.
    EXPECT_EQ(rows[kHearts].progress, 2);
    EXPECT_EQ(rows[kLogins].progress, 3) << "no home asked on the fourth day";

    // Taken after the exchange, whose 5,000 coins would otherwise hide the mission's 300.
    const std::int64_t coins = Coins();
    const std::int64_t presents = Presents();
    EXPECT_EQ(Receive(kExchange), "Success");
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(Receive(kLogins), "Success");
    // This reward goes to the present box, while the exchange mission's went to the wallet.
    EXPECT_EQ(Presents(), presents + 1);
    EXPECT_EQ(Receive(kExchange), "AlreadyReceived");
    EXPECT_EQ(Receive(kLogins), "AlreadyReceived");
    EXPECT_EQ(Receive(kHearts), "InvalidRequest") << "two of three";
}

}  // namespace
}  // namespace localserver::testing

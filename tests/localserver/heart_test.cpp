// Hearts regenerate on the server's clock: one per interval up to the maximum, counted when a
// call loads the player, kept across restarts.
#include <gtest/gtest.h>

#include "tests/localserver/temp_folder.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/game_api.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/player.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver::testing {
namespace {

struct HeartCase {
    const char* name;
    std::int32_t heart;
    std::int64_t remaining;
    std::int64_t elapsed;
    std::int32_t expectedHeart;
    std::int64_t expectedRemaining;
};

TEST(HeartTest, RegeneratesOnePerIntervalUpToTheMaximum) {
    const HeartCase cases[] = {
        {"no time passed", 3, 1000, 0, 3, 1000},
        {"within the interval", 3, 1000, 400, 3, 600},
        {"exactly due", 3, 1000, 1000, 4, 60000},
        {"several intervals", 1, 1000, 100000, 3, 21000},
        {"stops at the maximum", 3, 1000, 150000, 5, 0},
        {"full stays full", 5, 0, 600000, 5, 0},
        {"above the maximum is kept", 7, 0, 600000, 7, 0},
        {"a countdown not started runs a full interval", 4, 0, 59999, 4, 1},
        {"the clock going back changes nothing", 3, 1000, -5000, 3, 1000},
    };
    for (const HeartCase& c : cases) {
        Player player;
        player.heart = c.heart;
        player.heartMax = 5;
        player.heartRemainingTime = c.remaining;
        player.heartIntervalTime = 60000;
        player.heartCountedAt = 1'000'000;
        player.RegenerateHeart(1'000'000 + c.elapsed);
        EXPECT_EQ(player.heart, c.expectedHeart) << c.name;
        EXPECT_EQ(player.heartRemainingTime, c.expectedRemaining) << c.name;
        EXPECT_EQ(player.heartCountedAt, 1'000'000 + std::max<std::int64_t>(c.elapsed, 0))
            << c.name;
    }
}

TEST(HeartTest, NoIntervalStopsRegeneration) {
    Player player;
    player.heart = 1;
    player.heartMax = 5;
    player.heartIntervalTime = 0;
    player.RegenerateHeart(10'000'000);
    EXPECT_EQ(player.heart, 1);
}

// A player whose hearts were spent, on a server whose clock the test moves.
class ServerClockTest : public ::testing::Test {
protected:
    std::unique_ptr<GameApi> Start() {
        return std::make_unique<GameApi>(Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES),
                                         data.Database(), [this] { return now; });
    }
    static Json::JsonObject Answer(GameApi& api, const std::string& path,
                                   const std::string& deviceId, const std::string& body = "{}") {
        Json::JsonObject common;
        Put(common, "deviceId", Text(deviceId));
        return ReadJsonObject(api.Handle(path, common, ReadJsonObject(body), "").answerJson);
    }

    TempFolder data;
    std::int64_t now = 1'700'000'000'000;
};

TEST_F(ServerClockTest, HeartsSpentBeforeARestartComeBackOnTheServersClock) {
    std::string deviceId;
    {
        auto api = Start();
        deviceId = *TextAt(*ObjectAt(Answer(*api, "user/first", ""), "response"), "deviceId");
        Answer(*api, "user/registration", "", R"({"deviceId":")" + deviceId + R"("})");
    }
    {
        // Two hearts spent with 10 s left to the next, as a play would leave them.
        Database database(data.Database());
        Statement(database,
                  "UPDATE player SET state = json_set(state, '$.heart', 3,"
                  " '$.heartRemainingTime', 10000, '$.heartCountedAt', ?) WHERE device_id = ?")
            .Bind(1, now)
            .Bind(2, deviceId)
            .Run();
    }
    now += 10000 + 300000 + 5000;  // past the next heart, the one after and 5 s more
    auto api = Start();
    const Json::JsonObject answer = Answer(*api, "user/login", deviceId);
    const Json::JsonObject& userData = *ObjectAt(*ObjectAt(answer, "common"), "userData");
    EXPECT_EQ(IntegerAt(userData, "heart"), 5);
    EXPECT_EQ(IntegerAt(userData, "heartRemainingTime"), 0);

    api.reset();
    {
        Database database(data.Database());
        Statement(database,
                  "UPDATE player SET state = json_set(state, '$.heart', 2,"
                  " '$.heartRemainingTime', 300000, '$.heartCountedAt', ?) WHERE device_id = ?")
            .Bind(1, now)
            .Bind(2, deviceId)
            .Run();
    }
    now += 300000 + 1000;
    api = Start();
    const Json::JsonObject later = Answer(*api, "user/login", deviceId);
    const Json::JsonObject& after = *ObjectAt(*ObjectAt(later, "common"), "userData");
    EXPECT_EQ(IntegerAt(after, "heart"), 3);
    EXPECT_EQ(IntegerAt(after, "heartRemainingTime"), 299000);
    EXPECT_EQ(TextAt(*ObjectAt(later, "common"), "nowTime"), "2023-11-14T22:23:36.000Z")
        << "the answer's time is the server's clock too";
}

}  // namespace
}  // namespace localserver::testing

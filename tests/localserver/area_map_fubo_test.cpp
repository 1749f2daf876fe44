// The area map's mascots on the server: only one this player was shown and has not tapped
// answers, its use points and rewards are the server's, and a restart forgets nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/localserver/player_probes.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

std::vector<std::string> ShownFubos(const Reply& reply) {
    std::vector<std::string> ids;
    const Json::JsonArray* list = ArrayAt(reply.Response(), "fuboList");
    // A reply without the list counts as an empty one, and an entry without an id shows up as "?"
    // and so fails the comparison.
    for (const Json::JsonValue& value : list ? *list : Json::JsonArray{}) {
        ids.push_back(TextAt(*value.As<Json::JsonObject>(), "areamapFuboId").value_or("?"));
    }
    return ids;
}

// "status before→after +add [reward thresholds]" of a tap.
std::string Tapped(RawClient& client, Device& device, const std::string& id,
                   const std::string& extra = "") {
    // The id is put into the body as it stands, and extra has to begin with a comma because it
    // follows the id's closing quote.
    const Reply reply =
        client.Call(device, "areaMap/fuboEvent", R"({"areamapFuboId":")" + id + "\"" + extra + "}");
    if (ObjectAt(reply.Common(), "error") != nullptr) {
        return "error";
    }
    const Json::JsonObject& answer = reply.Response();
    // A missing number prints as -1, which cannot be taken for the real 0 of a refused tap.
    std::string line = TextAt(answer, "status").value_or("?") + " " +
                       std::to_string(IntegerAt(answer, "beforeUsePoint").value_or(-1)) + "→" +
                       std::to_string(IntegerAt(answer, "afterUsePoint").value_or(-1)) + " +" +
                       std::to_string(IntegerAt(answer, "addUsePoint").value_or(-1)) + " [";
    const Json::JsonArray* rewards = ArrayAt(answer, "rewardDatas");
    for (const Json::JsonValue& value : rewards ? *rewards : Json::JsonArray{}) {
        // Each threshold is followed by a space, so a single reward prints as "[1000 ]" and none
        // as "[]".
        line +=
            std::to_string(IntegerAt(*value.As<Json::JsonObject>(), "usePoint").value_or(-1)) + " ";
    }
    return line + "]";
}

struct FuboHeld {
    // Both start at -1, a value that stays visible if the player or the card is not found.
    std::int64_t usePoint = -1;
    std::int32_t heart = -1;
};

FuboHeld HeldByPlayer(Server& server, const Device& device) {
    // Loaded once and shared by later calls. The points are read from the server's own player
    // record and not from an answer, so they can confirm or contradict what a tap reported.
    static const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
    FuboHeld held;
    server.Api().WithPlayer(device.deviceId, [&](const Player& player) {
        held.heart = player.heart;
        const CardStore store = ReadCardStore(player, fixtures);
        const auto card = store.charaCards.find("chara_card_001_01");
        held.usePoint = card != store.charaCards.end() ? card->second.usePoint : -1;
    });
    return held;
}

TEST(AreaMapFuboTest, OnlyAShownUntappedMascotAnswersAndTheServerDecidesItsGain) {
    TempFolder data;
    TestClock clock;
    Device device;
    FuboHeld beforeRestart;
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        device = client.SignUp();
        ToDownloadFinished(client, device);
        // The mascot exists but no areaMap/info has listed it for this player yet, and being
        // listed there is what makes it answer a tap.
        EXPECT_EQ(Tapped(client, device, "fubo_001"), "time_over 0→0 +0 []")
            << "a mascot never shown";
        EXPECT_EQ(ShownFubos(client.Call(device, "areaMap/info")),
                  (std::vector<std::string>{"fubo_001", "fubo_002"}));
        EXPECT_EQ(Tapped(client, device, "fubo_003"), "time_over 0→0 +0 []")
            << "a mascot of a building still closed";
        EXPECT_EQ(Tapped(client, device, "fubo_unknown"), "time_over 0→0 +0 []");
        const FuboHeld start = HeldByPlayer(*server, device);
        // What the client claims of points and rewards changes nothing.
        EXPECT_EQ(Tapped(client, device, "fubo_001",
                         R"(,"addUsePoint":5000,"rewardDatas":[{"usePoint":1000}])"),
                  "usepoint " + std::to_string(start.usePoint) + "→" +
                      std::to_string(start.usePoint + 10) + " +10 []");
        EXPECT_EQ(Tapped(client, device, "fubo_001"), "time_over 0→0 +0 []") << "a second tap";
        // This mascot answers without giving points. The check after it confirms that: the card
        // holds exactly 10 more than at the start, all from the first tap.
        EXPECT_EQ(Tapped(client, device, "fubo_002"), "update_only 0→0 +0 []");
        EXPECT_EQ(HeldByPlayer(*server, device).usePoint, start.usePoint + 10);
        EXPECT_EQ(ShownFubos(client.Call(device, "areaMap/info")), std::vector<std::string>{})
            << "a tapped mascot stands no more";
        // Clearing the map opens the next building, but the home is not requested again here, so
        // its mascots are still unshown when the server stops.
        ClearFirstMap(client, device, clock);
        // Taken after the clear, so that whatever the clear itself changes in points or hearts is
        // not counted as the mascot's gain.
        beforeRestart = HeldByPlayer(*server, device);
    }
    // The first server has gone out of scope by now, and this one starts on the same folder, so
    // all it knows of earlier taps comes from what was stored.
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    EXPECT_EQ(Tapped(client, device, "fubo_001"), "time_over 0→0 +0 []")
        << "tapped before the restart";
    EXPECT_EQ(Tapped(client, device, "fubo_004"), "time_over 0→0 +0 []")
        << "not shown before the restart";
    EXPECT_EQ(ShownFubos(client.Call(device, "areaMap/info")),
              (std::vector<std::string>{"fubo_003", "fubo_004"}));
    EXPECT_EQ(Tapped(client, device, "fubo_003"), "skit 0→0 +0 []");
    // The gain crosses the 1,000 threshold: its three hearts are credited once.
    const std::int64_t from = beforeRestart.usePoint;
    // The two guards need from to lie between 50 and 999; otherwise adding 950 would not cross
    // 1,000. From 60, for instance, the gain ends at 1,010.
    ASSERT_LT(from, 1000);
    ASSERT_GE(from + 950, 1000);
    EXPECT_EQ(Tapped(client, device, "fubo_004"), "usepoint " + std::to_string(from) + "→" +
                                                      std::to_string(from + 950) + " +950 [1000 ]");
    EXPECT_EQ(Tapped(client, device, "fubo_004"), "time_over 0→0 +0 []");
    // Read after the refused second tap, so a double credit would show as 6 hearts or 1,900
    // points.
    const FuboHeld after = HeldByPlayer(*server, device);
    EXPECT_EQ(after.usePoint, from + 950);
    EXPECT_EQ(after.heart, beforeRestart.heart + 3);
}

}  // namespace
}  // namespace localserver::testing

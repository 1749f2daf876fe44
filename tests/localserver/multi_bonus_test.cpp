// The bonus game after a room play: what "multi/startBonusTime" issues from the hits the room
// counted, and what "multi/endBonusTime" pays, once, within its bounds.
#include <gtest/gtest.h>

#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/player.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver::testing {
namespace {

// Drives the two bonus calls through the server's API and compares their replies with the coins
// the player ends up with. Each test signs up one device, hands the server a room result with
// PlayedRoom, then asks for the start and the end as a client would. The end is judged by what the
// start issued, so the tests keep the order play, start, end, or leave out a step on purpose.
// Coins is read before and after, since a refused or repeated end must leave it unchanged.
class MultiBonusTest : public ::testing::Test {
protected:
    // In a file, so that a second connection can make the server's saves fail.
    TempFolder data;
    // Members are destroyed in reverse order, so the client and the server go before the folder
    // the server saves to.
    std::unique_ptr<Server> server = StartServer(data.Path());
    RawClient client{*server};
    Device device = client.SignUp();

    // Gives nothing when the reply has no "error" object, which the tests read as acceptance.
    static std::optional<std::string> ErrorCode(const Reply& reply) {
        const Json::JsonObject* error = ObjectAt(reply.Common(), "error");
        return error != nullptr ? TextAt(*error, "code") : std::nullopt;
    }
    std::int32_t UserNo() {
        std::int32_t userNo = 0;
        server->Api().WithPlayer(device.deviceId, [&](const Player& p) { userNo = p.userNo; });
        return userNo;
    }
    // Reads the server's own player and not a reply, so a reply that claims a payment cannot hide
    // a missing one.
    std::int64_t Coins() {
        std::int64_t coins = 0;
        server->Api().WithPlayer(device.deviceId, [&](const Player& p) { coins = p.freeFuboCoin; });
        return coins;
    }
    // The room's time-up with that many hits on the player's big block.
    void PlayedRoom(std::int32_t hits) {
        // The end's reply gives the 5000 back as "totalScore" and the 1200 as "score".
        server->Api().RecordRoomPlay({7, UserNo(), 5000, 1200, 1, hits, 3});
    }
    // `chests` goes between the brackets unescaped, so the caller brings its own quotes and
    // commas; that also lets a test send a list holding a bare number.
    static std::string End(int coin, int point, const std::string& chests) {
        return R"({"coin":)" + std::to_string(coin) + R"(,"point":)" + std::to_string(point) +
               R"(,"chestList":[)" + chests + "]}";
    }
};

TEST_F(MultiBonusTest, TheChestsFollowTheHitsTheRoomCounted) {
    const struct {
        std::int32_t hits;
        const char* chestList;
    } cases[] = {
        {0, "[]"},
        {1, R"([{"chestId":"chest_multi_01","rarity":1,"qty":1}])"},
        {4, R"([{"chestId":"chest_multi_01","rarity":1,"qty":1},)"
            R"({"chestId":"chest_multi_02","rarity":2,"qty":1}])"},
        {5, R"([{"chestId":"chest_multi_01","rarity":1,"qty":2},)"
            R"({"chestId":"chest_multi_02","rarity":2,"qty":2}])"},
    };
    for (const auto& c : cases) {
        // A new play gives a new bonus; without it the next start would repeat the chests of the
        // case before.
        PlayedRoom(c.hits);
        const Reply start = client.Call(device, "multi/startBonusTime");
        ASSERT_EQ(ErrorCode(start), std::nullopt) << c.hits;
        EXPECT_EQ(IntegerAt(start.Response(), "time"), 30);
        EXPECT_EQ(ToJsonText(*start.Response().Find("chestList")), c.chestList) << c.hits;
        // Asked again, the same bonus.
        const Reply again = client.Call(device, "multi/startBonusTime");
        EXPECT_EQ(ToJsonText(*again.Response().Find("chestList")), c.chestList) << c.hits;
    }
}

TEST_F(MultiBonusTest, TheEndPaysOnceWithinItsBoundsAndOnlyTheChestsIssued) {
    // With no play recorded the code is S3801; a claim out of bounds gets S3802.
    EXPECT_EQ(ErrorCode(client.Call(device, "multi/endBonusTime", End(0, 0, ""))), "S3801");
    PlayedRoom(4);
    client.Call(device, "multi/startBonusTime");
    const std::int64_t before = Coins();
    // Each body breaks one rule and leaves the rest at zero or empty, so only that rule can refuse
    // it. 30 x 20 is 600 and 30 x 5,000 is 150,000: both forged amounts are one too many.
    const struct {
        const char* name;
        std::string body;
    } forged[] = {
        {"coins past 30 s at 20 a second", End(601, 0, "")},
        {"points past 30 s at 5,000 a second", End(0, 150001, "")},
        {"negative coins", End(-1, 0, "")},
        {"a chest never issued", End(0, 0, R"("chest_multi_03")")},
        {"a chest twice, issued once", End(0, 0, R"("chest_multi_01","chest_multi_01")")},
        {"a chest list of no ids", End(0, 0, "1")},
    };
    for (const auto& f : forged) {
        EXPECT_EQ(ErrorCode(client.Call(device, "multi/endBonusTime", f.body)), "S3802") << f.name;
    }
    EXPECT_EQ(Coins(), before);

    // Exactly at both bounds, with the chests in another order than issued. The refusals above
    // have not used up the bonus.
    const Reply paid = client.Call(device, "multi/endBonusTime",
                                   End(600, 150000, R"("chest_multi_02","chest_multi_01")"));
    ASSERT_EQ(ErrorCode(paid), std::nullopt);
    EXPECT_EQ(IntegerAt(paid.Response(), "coin"), 600);
    EXPECT_EQ(IntegerAt(paid.Response(), "totalScore"), 5000);
    EXPECT_EQ(IntegerAt(paid.Response(), "bigFuboHit"), 4);
    EXPECT_EQ(ArrayAt(paid.Response(), "chestItemList")->size(), 2u);
    // The coins and the coin chest's hundred.
    EXPECT_EQ(Coins(), before + 700);

    // A repeated end is accepted but pays nothing, even for a claim within the bounds.
    const Reply second = client.Call(device, "multi/endBonusTime", End(10, 0, ""));
    ASSERT_EQ(ErrorCode(second), std::nullopt);
    EXPECT_EQ(IntegerAt(second.Response(), "coin"), 0);
    EXPECT_TRUE(ArrayAt(second.Response(), "chestItemList")->empty());
    EXPECT_EQ(Coins(), before + 700);
    EXPECT_EQ(ErrorCode(client.Call(device, "multi/startBonusTime")), "S3801");
}

TEST_F(MultiBonusTest, AnEndWithoutABonusGamePaysNothingAndIsAccepted) {
    // Five hits would earn chests, but no start has issued them, so even one coin or one chest is
    // too much.
    PlayedRoom(5);
    EXPECT_EQ(ErrorCode(client.Call(device, "multi/endBonusTime", End(1, 0, ""))), "S3802");
    EXPECT_EQ(
        ErrorCode(client.Call(device, "multi/endBonusTime", End(0, 0, R"("chest_multi_01")"))),
        "S3802");
    const Reply end = client.Call(device, "multi/endBonusTime", End(0, 0, ""));
    EXPECT_EQ(ErrorCode(end), std::nullopt);
    EXPECT_EQ(IntegerAt(end.Response(), "score"), 1200);
}

// The payment is marked only with the save that carries it: a save that fails pays nothing and
// leaves the end to be asked again, which then pays once.
TEST_F(MultiBonusTest, AnEndWhoseSaveFailedIsPaidOnItsRetry) {
    PlayedRoom(1);
    ASSERT_EQ(ErrorCode(client.Call(device, "multi/startBonusTime")), std::nullopt);
    const std::int64_t before = Coins();
    const std::string end = End(50, 0, R"("chest_multi_01")");
    {
        Database outside(data.Path() / kPlayersDatabase);
        // Makes each update of the player table fail, so the server cannot save the payment and
        // answers 500.
        outside.Execute(
            "CREATE TRIGGER failing_save BEFORE UPDATE ON player"
            " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        EXPECT_EQ(client.Call(device, "multi/endBonusTime", end).status, 500);
        outside.Execute("DROP TRIGGER failing_save");
    }
    // The coins the server holds in memory must be as before too, not only the saved ones.
    EXPECT_EQ(Coins(), before);

    const Reply retried = client.Call(device, "multi/endBonusTime", end);
    ASSERT_EQ(ErrorCode(retried), std::nullopt);
    EXPECT_EQ(IntegerAt(retried.Response(), "coin"), 50);
    EXPECT_EQ(ArrayAt(retried.Response(), "chestItemList")->size(), 1u);
    // 50 coins claimed and 100 from the chest.
    EXPECT_EQ(Coins(), before + 150);
    const Reply again = client.Call(device, "multi/endBonusTime", end);
    EXPECT_EQ(IntegerAt(again.Response(), "coin"), 0);
    EXPECT_EQ(Coins(), before + 150);
}

}  // namespace
}  // namespace localserver::testing

// A party card's level cap on the server: the detail says what raising it costs, a finish
// grows the card no further than it, and the unlock takes the server's price once.
#include <gtest/gtest.h>

#include <string>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/CharaCardDetailResponse.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

// Plays one stage again and again as a newly signed-up player and checks how far the main card
// grows, what its cap is and what raising that cap costs. Play sends the start and finish bodies
// built here and turns the answer into a Growth; Detail puts a card's level and unlock into one
// line, and Unlock raises the cap of chara001. They share one server and one device, so
// experience, coins and caps carry over from call to call and the order of the calls in a test
// decides its numbers.
constexpr const char* kStart =
    R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","deckNo":1,)"
    R"("puzzleItemList":[],"supportUserNo":0})";

// 40 erased sizes: up to 2,000 coins. The client's say on levels is not read.
std::string Finish(std::int64_t coin) {
    // The body claims a cap of 10 and isMaxLevel true, yet the first plays are expected to answer
    // 5 and false, which shows that the server uses its own values.
    return R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","score":100,"bossPoint":0,)"
           R"("coin":)" +
           std::to_string(coin) +
           R"(,"combo":1,"skill":0,"supportSkill":0,"sceneCardSkill1":0,"sceneCardSkill2":0,)"
           R"("fever":0,"fuboList":[{"fuboId":"chara001","score":1,"eraseList":[{"size":4,"qty":10}]}],)"
           R"("chainList":[],"chestList":[],"unlockedScoreLevel":10,"isMaxLevel":true})";
}

class CharaCardLevelTest : public ::testing::Test {
protected:
    static std::optional<std::string> ErrorCode(const Reply& reply) {
        const Json::JsonObject* error = ObjectAt(reply.Common(), "error");
        return error != nullptr ? TextAt(*error, "code") : std::nullopt;
    }
    // The main card's level growth of one play: the levels passed, its cap and whether the
    // cap is the last.
    struct Growth {
        // Begins with the level the card had before the play: {1, 2} is a rise from 1 to 2, and
        // {5} alone means no level was gained.
        std::vector<std::int64_t> levels;
        std::int64_t cap = 0;
        bool isMaxLevel = false;
        // Compares all three fields, so one expectation checks the levels, the cap and the flag
        // together.
        bool operator==(const Growth&) const = default;
    };
    Growth Play(std::int64_t coin = 0) {
        EXPECT_EQ(ErrorCode(client.Call(device, "puzzle/startGame", kStart)), std::nullopt);
        // Moves the clock the server reads, so the finish comes later than the start without the
        // test having to wait.
        clock.Advance(60);
        const Reply finish = client.Call(device, "puzzle/finishGame", Finish(coin));
        EXPECT_EQ(ErrorCode(finish), std::nullopt);
        // The first party member is the main card; the others' growth is not looked at.
        const Json::JsonObject& main =
            *ArrayAt(finish.Response(), "partyMemberList")->front().As<Json::JsonObject>();
        Growth growth;
        for (const Json::JsonValue& entry : *ArrayAt(main, "growthDataList")) {
            growth.levels.push_back(IntegerAt(*entry.As<Json::JsonObject>(), "level").value_or(0));
        }
        growth.cap = IntegerAt(main, "unlockedScoreLevel").value_or(0);
        growth.isMaxLevel = *main.Find("isMaxLevel")->As<bool>();
        return growth;
    }
    // level/limit/max, then the unlock's current cap, next cap, price and whether it can rise.
    std::string Detail(const char* card = "chara001") {
        const Reply reply =
            client.Call(device, "charaCard/detail/one",
                        std::string(R"({"charaCardId":")") + card + R"(","requireOptions":[]})");
        // A refusal gives its code in place of the line, so a test compares either with the same
        // call.
        if (ErrorCode(reply)) {
            return *ErrorCode(reply);
        }
        const Json::JsonObject& info = *ObjectAt(*ObjectAt(reply.Response(), "detail"), "userInfo");
        const Json::JsonObject& level = *ObjectAt(info, "cardLevel");
        const Json::JsonObject& unlock = *ObjectAt(info, "levelUnlockInfo");
        return std::to_string(*IntegerAt(level, "current")) + "/" +
               std::to_string(*IntegerAt(level, "limit")) + "/" +
               std::to_string(*IntegerAt(level, "max")) + " " +
               std::to_string(*IntegerAt(unlock, "currentLimitLevel")) + ">" +
               std::to_string(*IntegerAt(unlock, "nextLimitLevel")) + " for " +
               std::to_string(*IntegerAt(unlock, "unlockPriceCoinQty")) +
               (*unlock.Find("isUnlockable")->As<bool>() ? " unlockable" : " at the last cap");
    }
    Reply Unlock() {
        // The body names only the card: the price is the server's to decide.
        return client.Call(device, "charaCard/unlockLevel", R"({"charaCardId":"chara001"})");
    }
    // A missing balance gives -1, so it is never mistaken for an empty purse.
    static std::int64_t Coins(const Reply& reply) {
        const Json::JsonObject* data = ObjectAt(reply.Common(), "userData");
        return data != nullptr ? IntegerAt(*data, "freeFuboCoin").value_or(-1) : -1;
    }

    // The order of these members matters: the server takes its time from the clock, the client
    // needs the server, and the sign-up goes through the client.
    TestClock clock;
    std::unique_ptr<Server> server = StartServer({}, clock.Reader());
    RawClient client{*server};
    Device device = client.SignUp();
};

TEST_F(CharaCardLevelTest, TheDetailServesTheCapAndOnlyForACardOfTheParty) {
    EXPECT_EQ(Detail(), "1/5/10 5>8 for 800 unlockable");
    // The client's record reads the answer whole.
    const auto read = Zavel::Common::Json::JsonConverter::FromJson<
        Zavel::Common::Network::Http::Protocol::CharaCardDetailResponse>(ToJsonText(Object(
        client.Call(device, "charaCard/detail/one", R"({"charaCardId":"chara002"})").Response())));
    // Each optional is checked before the lines below reach through it.
    ASSERT_TRUE(read && read->detail && read->detail->userInfo);
    EXPECT_EQ(read->detail->charaCardId, "chara002");
    EXPECT_EQ(read->detail->baseScore, 80);
    EXPECT_EQ(read->detail->userInfo->cardLevel->limit, 5);
    EXPECT_EQ(read->detail->userInfo->levelUnlockInfo->unlockPriceCoinQty, 800);
    EXPECT_TRUE(read->detail->userInfo->levelUnlockInfo->isUnlockable);
    EXPECT_EQ(Detail("chara003"), "1/5/10 5>8 for 800 unlockable");
    EXPECT_EQ(Detail("chara999"), "S1003");
    EXPECT_EQ(ErrorCode(client.Call(device, "charaCard/unlockLevel", R"({"charaCardId":"x"})")),
              "S1003");
}

TEST_F(CharaCardLevelTest, AFinishGrowsACardToItsCapAndTheUnlockLetsItGrowOn) {
    // 150 a play at 100 a level, held at 400 (level 5) by the first cap.
    EXPECT_EQ(Play(), (Growth{{1, 2}, 5, false}));
    // Experience goes from 150 to 300, so the play starts in level 2 and ends at the start of
    // level 4.
    EXPECT_EQ(Play(), (Growth{{2, 3, 4}, 5, false}));
    // 300 + 150 = 450 is cut at 400, the start of level 5.
    EXPECT_EQ(Play(), (Growth{{4, 5}, 5, false}));
    EXPECT_EQ(Play(2000), (Growth{{5}, 5, false})) << "at the cap nothing grows";
    EXPECT_EQ(Detail(), "5/5/10 5>8 for 800 unlockable");

    const Reply first = Unlock();
    ASSERT_EQ(ErrorCode(first), std::nullopt);
    const auto limit = [&](const char* key) {
        return IntegerAt(*ObjectAt(*ObjectAt(first.Response(), key), "cardLevel"), "limit");
    };
    EXPECT_EQ(limit("beforeData"), 5);
    EXPECT_EQ(limit("afterData"), 8);
    EXPECT_EQ(Detail(), "5/8/10 8>10 for 2000 unlockable");
    // 400 + 150 = 550 is level 6. Had the 50 cut off earlier been kept, 600 would have reached
    // level 7.
    EXPECT_EQ(Play(), (Growth{{5, 6}, 8, false})) << "the raised cap lets it grow";
}

TEST_F(CharaCardLevelTest, TheUnlockTakesTheServersPriceAndRefusesAShortBalanceAndTheLastCap) {
    // A new player's 1,000 coins, and 2,000 a play after two plays.
    const Reply first = Unlock();
    ASSERT_EQ(ErrorCode(first), std::nullopt);
    EXPECT_EQ(Coins(first), 1000 - 800);
    // Only 200 coins are left, so the card passes the cap check and fails on the price alone.
    const Reply short_ = Unlock();
    EXPECT_EQ(ErrorCode(short_), "S3405") << "2,000 for the next cap";
    EXPECT_EQ(Detail(), "1/8/10 8>10 for 2000 unlockable") << "nothing changed";

    Play(2000);
    const Reply second = Unlock();
    ASSERT_EQ(ErrorCode(second), std::nullopt);
    EXPECT_EQ(Coins(second), 200 + 2000 - 2000);
    // With no cap left to reach, the next cap repeats the current one and the price is 0. The
    // level is 2 from the one play's 150 experience.
    EXPECT_EQ(Detail(), "2/10/10 10>10 for 0 at the last cap");
    // The flag speaks of the cap, not the level: the card is only at level 4 here, with 300
    // experience.
    EXPECT_EQ(Play().isMaxLevel, true);

    // Brings the balance to 200 + 2,000 = 2,200, so the refusal below comes from the last cap and
    // not from a lack of coins.
    Play(2000);
    EXPECT_EQ(ErrorCode(Unlock()), "S3501");
    EXPECT_EQ(Detail(), "5/10/10 10>10 for 0 at the last cap");
}

}  // namespace
}  // namespace localserver::testing

// The cumulative challenges of a stage on the server: a finish adds its erased size to the
// stage's sum and offers a boost, which the server prices itself and grants once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/localserver/reply_fields.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

// Plays one stage again and again and follows the sum of its star challenges through the answers.
// A play is a start, a minute on the test clock and a finish that erases 40 blocks; the finish
// answers with the new sum and an offer, and a boost request takes that offer up. An accepted
// boost adds 20 to the sum and takes 30 of the player's 50 gems. The offer is kept on the server
// with the player, so a boost is only accepted after a finish on its own stage, and once per
// offer.
constexpr const char* kBoostedStart =
    R"({"stagemapId":"stagemap_901","stageId":"stage_901_01","deckNo":1,)"
    R"("puzzleItemList":[],"supportUserNo":0})";
// Erases 3 × 10 + 5 × 2 = 40 blocks.
constexpr const char* kFinish =
    R"({"stagemapId":"stagemap_901","stageId":"stage_901_01","score":2000,"bossPoint":0,)"
    R"("coin":10,"combo":5,"skill":0,"supportSkill":0,"sceneCardSkill1":0,"sceneCardSkill2":0,)"
    R"("fever":0,"fuboList":[{"fuboId":"chara_card_001_01","score":1500,"eraseList":[{"size":3,"qty":10}]},)"
    R"({"fuboId":"chara002","score":500,"eraseList":[{"size":5,"qty":2}]}],)"
    R"("chainList":[],"chestList":[]})";
// The client's own rate and price are not to be believed.
constexpr const char* kBoost =
    R"({"stagemapId":"stagemap_901","stageId":"stage_901_01","boostRate":99000,"gemQty":0})";

// The balance is in the common part of the reply, not in the response. A reply without it gives
// -1, which cannot be mistaken for an empty purse.
std::int64_t Gems(const Reply& reply) {
    const Json::JsonObject* data = ObjectAt(reply.Common(), "userData");
    return data != nullptr ? IntegerAt(*data, "freeFuboGem").value_or(-1) : -1;
}
// Each star challenge as "sum:cleared/new", e.g. "60:cn" ('-' for a flag not set).
std::vector<std::string> Stars(const Json::JsonArray* list) {
    std::vector<std::string> stars;
    // A null list counts as empty, so an answer without challenges fails the comparison and does
    // not crash the test. The conditional yields a temporary array, which the loop keeps alive
    // until it ends.
    for (const Json::JsonValue& value : list ? *list : Json::JsonArray{}) {
        const Json::JsonObject& challenge = *value.As<Json::JsonObject>();
        const Json::JsonObject* master = ObjectAt(challenge, "stageChallengeMaster");
        // Challenges of other types, or without a master, are skipped, so the expected lists hold
        // star challenges only.
        if (master && TextAt(*master, "challengeType") == "star") {
            stars.push_back(TextAt(challenge, "challengeConditionDataValue").value_or("?") + ":" +
                            (FlagAt(challenge, "isCleard") ? "c" : "-") +
                            (FlagAt(challenge, "isNewClear") ? "n" : "-"));
        }
    }
    return stars;
}

// A play of a minute on the server's clock.
Reply Play(RawClient& client, Device& device, TestClock& clock) {
    // EXPECT is used because the fatal ASSERT macros only work in functions that return void, and
    // this one returns the reply.
    EXPECT_EQ(ErrorCodeOf(client.Call(device, "puzzle/startGame", kBoostedStart)), std::nullopt);
    clock.Advance(60);
    Reply finish = client.Call(device, "puzzle/finishGame", kFinish);
    EXPECT_EQ(ErrorCodeOf(finish), std::nullopt);
    return finish;
}

TEST(StageChallengeBoostTest, AFinishAddsToTheSumAndOffersTheServersPrice) {
    TestClock clock;
    auto server = StartServer({}, clock.Reader());
    RawClient client(*server);
    Device device = client.SignUp();
    const Reply first = Play(client, device, clock);
    const Json::JsonObject* stage = ObjectAt(first.Response(), "stageData");
    ASSERT_NE(stage, nullptr);
    // The three star challenges count the same sum, and 40 clears none of them.
    EXPECT_EQ(Stars(ArrayAt(*stage, "challengeList")),
              (std::vector<std::string>{"40:--", "40:--", "40:--"}));
    const Json::JsonObject* offer = ObjectAt(first.Response(), "challengeBoost");
    ASSERT_NE(offer, nullptr);
    // The rate is in thousandths on top of the play: 40 × 500 / 1000 = 20, which takes the sum
    // from 40 to the 60 listed below.
    EXPECT_EQ(IntegerAt(*offer, "boostRate"), 500);
    EXPECT_EQ(IntegerAt(*offer, "gemQty"), 30);
    EXPECT_EQ(WordsAt(*offer, "afterValueList"), (std::vector<std::int64_t>{60, 60, 60}))
        << "the play's 40 counted 1.5 times";
    EXPECT_TRUE(FlagAt(*offer, "isPopup"));

    const Reply second = Play(client, device, clock);
    // The offer was not taken up, so the sum is 40 + 40 = 80 without any boost. That clears the
    // first challenge, and this answer marks it as new.
    EXPECT_EQ(Stars(ArrayAt(*ObjectAt(second.Response(), "stageData"), "challengeList")),
              (std::vector<std::string>{"80:cn", "80:--", "80:--"}));
}

TEST(StageChallengeBoostTest, TheBoostChargesTheOfferedPriceOnceWhateverTheClientSays) {
    TempFolder data;
    TestClock clock;
    // The device is declared outside the block because the same player goes on after the restart.
    // The block's end destroys the client and then the server, before another server opens the
    // folder.
    Device device;
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        device = client.SignUp();
        Play(client, device, clock);
    }
    // The offer outlives a restart: it is kept with the player.
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    const Reply boost = client.Call(device, "stage/challenge/boost", kBoost);
    ASSERT_EQ(ErrorCodeOf(boost), std::nullopt);
    // The request claims a price of 0 and a rate of 99000, yet the balance falls by the offered
    // 30, and the sum below rises by 20 only.
    EXPECT_EQ(Gems(boost), 50 - 30);
    EXPECT_EQ(Stars(ArrayAt(boost.Response(), "challengeList")),
              (std::vector<std::string>{"60:cn", "60:--", "60:--"}));

    const Reply again = client.Call(device, "stage/challenge/boost", kBoost);
    // The first boost used up the offer, so the same request finds none, and the next play starts
    // from a sum of 60.
    EXPECT_EQ(ErrorCodeOf(again), "S3004");
    const Reply next = Play(client, device, clock);
    // 60 + 40 = 100. The first challenge stays cleared but is no longer new, since the boost's
    // answer already reported it.
    EXPECT_EQ(Stars(ArrayAt(*ObjectAt(next.Response(), "stageData"), "challengeList")),
              (std::vector<std::string>{"100:c-", "100:--", "100:--"}))
        << "the boosted sum is the stage's";
}

TEST(StageChallengeBoostTest, AShortBalanceOrAnotherStageChangesNothing) {
    TestClock clock;
    auto server = StartServer({}, clock.Reader());
    RawClient client(*server);
    Device device = client.SignUp();
    // The first boost leaves 20 gems, below the next offer's 30.
    Play(client, device, clock);
    ASSERT_EQ(ErrorCodeOf(client.Call(device, "stage/challenge/boost", kBoost)), std::nullopt);
    Play(client, device, clock);
    // The rate and price are those of the open offer, so the stage alone is the reason for the
    // refusal.
    const Reply wrongStage = client.Call(
        device, "stage/challenge/boost",
        R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","boostRate":500,"gemQty":30})");
    EXPECT_EQ(ErrorCodeOf(wrongStage), "S3004");
    const Reply poor = client.Call(device, "stage/challenge/boost", kBoost);
    // S3003 and not S3004: the offer is still open after the request for the wrong stage, and only
    // the 20 gems left are too few for its price of 30.
    EXPECT_EQ(ErrorCodeOf(poor), "S3003");
    const Reply next = Play(client, device, clock);
    EXPECT_EQ(Gems(next), 20);
    EXPECT_EQ(Stars(ArrayAt(*ObjectAt(next.Response(), "stageData"), "challengeList")),
              (std::vector<std::string>{"140:c-", "140:--", "140:--"}))
        << "60 + 40 + 40: the refused boost added nothing";
}

TEST(StageChallengeBoostTest, AStageWithoutChallengesOffersNothing) {
    TestClock clock;
    auto server = StartServer({}, clock.Reader());
    RawClient client(*server);
    Device device = client.SignUp();
    ASSERT_EQ(ErrorCodeOf(
                  client.Call(device, "puzzle/startGame",
                              R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","deckNo":1,)"
                              R"("puzzleItemList":[],"supportUserNo":0})")),
              std::nullopt);
    const Reply finish =
        client.Call(device, "puzzle/finishGame",
                    R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","score":0,"coin":0})");
    ASSERT_EQ(ErrorCodeOf(finish), std::nullopt);
    // The key must be absent altogether; a challengeBoost sent as null would fail this check.
    EXPECT_EQ(finish.Response().Find("challengeBoost"), nullptr);
    EXPECT_EQ(ErrorCodeOf(client.Call(device, "stage/challenge/boost", kBoost)), "S3004");
}

}  // namespace
}  // namespace localserver::testing

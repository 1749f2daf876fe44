// Stage-map plays on the server: a start opens one play per player, and its finish, retire
// and continue are taken once each for that play only, with every reported value held against
// the play and the time since its start.
#include <gtest/gtest.h>

#include <string>

#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/handlers/play_characters.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/handlers/stage_challenges.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

// One item is brought along and no support user is named. The starts that are expected to succeed
// send this text, so the fixtures must keep this stage and item.
constexpr const char* kStart =
    R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","deckNo":1,)"
    R"("puzzleItemList":["puzzle_item_score"],"supportUserNo":0})";

// A finish the fixtures' bounds allow a minute after its start: 40 erased sizes, so at most
// 800,000 points and 2,000 coins (capped at 9,999); the characters scored 9,000 of it.
std::string Finish(const std::string& score = "12000", const std::string& coin = "30",
                   const std::string& chests = R"(["chest_001"])",
                   const std::string& fubo = "chara002") {
    // The 40 sizes are 10 times 3 and 2 times 5. The combo of 12 is covered by the 12 erasures
    // alone. The fubo argument fills just the second entry, so passing chara_card_001_01 reports
    // the first character twice.
    return R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","score":)" + score +
           R"(,"bossPoint":0,"coin":)" + coin +
           R"(,"combo":12,"skill":1,"supportSkill":0,"sceneCardSkill1":0,"sceneCardSkill2":0,)"
           R"("fever":1,"fuboList":[{"fuboId":"chara_card_001_01","score":6000,"eraseList":[{"size":3,"qty":10}]},)"
           R"({"fuboId":")" +
           fubo +
           R"(","score":3000,"eraseList":[{"size":5,"qty":2}]}],)"
           R"("chainList":[{"size":4,"qty":2}],"chestList":)" +
           chests + "}";
}

// Each test gets its own server, clock and newly signed-up player, so balances and plays start
// afresh. Time moves only when a test advances the clock.
class PuzzlePlayTest : public ::testing::Test {
protected:
    // Gives nothing when the answer carries no error, so comparing with nullopt is the test for
    // success.
    static std::optional<std::string> ErrorCode(const Reply& reply) {
        const Json::JsonObject* error = ObjectAt(reply.Common(), "error");
        return error != nullptr ? TextAt(*error, "code") : std::nullopt;
    }
    // Gives -1 both when the answer has no user data and when the key is missing, so a refusal
    // without balances can be told from a balance of 0.
    static std::int64_t UserValue(const Reply& reply, const char* key) {
        const Json::JsonObject* data = ObjectAt(reply.Common(), "userData");
        return data != nullptr ? IntegerAt(*data, key).value_or(-1) : -1;
    }

    // A finish a minute of play after the last call.
    Reply FinishAfter(const std::string& body, double seconds = 60) {
        // The clock is moved before the call, so the server sees the time as already played.
        // Repeated calls add up: the second finish after one start comes two minutes after it.
        clock.Advance(seconds);
        return client.Call(device, "puzzle/finishGame", body);
    }

    // These initialisers run in the order declared. The server needs the clock's reader, the
    // client needs the server, and the sign-up needs the client, so the order must stay.
    TestClock clock;
    std::unique_ptr<Server> server = StartServer({}, clock.Reader());
    RawClient client{*server};
    Device device = client.SignUp();
};

TEST_F(PuzzlePlayTest, StartAnswersTheStageAndFinishPaysItOnce) {
    const Reply start = client.Call(device, "puzzle/startGame", kStart);
    ASSERT_EQ(ErrorCode(start), std::nullopt);
    EXPECT_EQ(IntegerAt(start.Response(), "continueGem"), 50);
    EXPECT_EQ(IntegerAt(start.Response(), "continueTime"), 10);
    const Json::JsonValue* chests = start.Response().Find("chestList");
    ASSERT_NE(chests, nullptr);
    ASSERT_NE(chests->As<Json::JsonArray>(), nullptr);
    EXPECT_EQ(chests->As<Json::JsonArray>()->size(), 2u);
    // Taken from the start's answer, so the finish is compared with the balance as it stood once
    // the play was open.
    const std::int64_t coinsBefore = UserValue(start, "freeFuboCoin");

    const Reply finish = FinishAfter(Finish());
    ASSERT_EQ(ErrorCode(finish), std::nullopt);
    EXPECT_EQ(IntegerAt(finish.Response(), "score"), 12000);
    // The value is looked at only when it is a boolean, so a wrong type fails the check instead of
    // reading through a null pointer.
    EXPECT_EQ(finish.Response().Find("isClear")->As<bool>() != nullptr &&
                  *finish.Response().Find("isClear")->As<bool>(),
              true);
    EXPECT_EQ(IntegerAt(finish.Response(), "getCoinCount"), 30);
    EXPECT_EQ(UserValue(finish, "freeFuboCoin"), coinsBefore + 30);
    const Json::JsonObject* stageData = ObjectAt(finish.Response(), "stageData");
    ASSERT_NE(stageData, nullptr);
    EXPECT_EQ(TextAt(*ObjectAt(*stageData, "stageMaster"), "stageId"), "stage_001_01");

    // The same result sent again as a new call (not a re-send of the same bytes) is refused.
    const Reply again = FinishAfter(Finish());
    EXPECT_EQ(ErrorCode(again), "S3001");
    EXPECT_EQ(UserValue(again, "freeFuboCoin"), -1);

    // The next start of the stage knows the high score.
    const Reply next = client.Call(device, "puzzle/startGame", kStart);
    EXPECT_EQ(IntegerAt(next.Response(), "highScore"), 12000);
}

TEST_F(PuzzlePlayTest, StartRefusesWhatIsNoPlay) {
    // In the second case the stage does exist, but under stagemap_001, so the pair of map and
    // stage must match and not just the stage id.
    const struct {
        const char* name;
        const char* body;
    } cases[] = {
        {"unknown stage",
         R"({"stagemapId":"stagemap_001","stageId":"stage_009","deckNo":1,"supportUserNo":0})"},
        {"stage of another map",
         R"({"stagemapId":"stagemap_002","stageId":"stage_001_01","deckNo":1,"supportUserNo":0})"},
        {"negative deck",
         R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","deckNo":-1,"supportUserNo":0})"},
        {"unknown item",
         R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","deckNo":1,"puzzleItemList":["gem"]})"},
        {"item twice", R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","deckNo":1,)"
                       R"("puzzleItemList":["puzzle_item_time","puzzle_item_time"]})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorCode(client.Call(device, "puzzle/startGame", c.body)), "S1003") << c.name;
    }
    // None of them opened a play.
    EXPECT_EQ(ErrorCode(client.Call(device, "puzzle/retireGame")), "S3001");
}

TEST_F(PuzzlePlayTest, FinishRefusesAResultThePlayCannotHave) {
    // The score and coin rows lie one above the bounds for 40 erased sizes, 800,000 and 2,000. The
    // row for another stage reports no score and no coins, so nothing in it is too high and the
    // stage itself is at fault.
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"score above the erasures' bound", Finish("800001")},
        {"negative score", Finish("-1")},
        {"coins above the erasures' bound", Finish("12000", "2001")},
        {"negative coins", Finish("12000", "-5")},
        {"a chest the play was not given", Finish("12000", "30", R"(["chest_009"])")},
        {"a chest twice", Finish("12000", "30", R"(["chest_001","chest_001"])")},
        {"a character outside the play", Finish("12000", "30", "[]", "chara999")},
        {"a character twice", Finish("12000", "30", "[]", "chara_card_001_01")},
        {"another stage",
         R"({"stagemapId":"stagemap_001","stageId":"stage_001_02","score":0,"coin":0})"},
    };
    // One start serves every case. This works because a refused finish does not use up the play.
    ASSERT_EQ(ErrorCode(client.Call(device, "puzzle/startGame", kStart)), std::nullopt);
    for (const auto& c : cases) {
        const auto code = ErrorCode(FinishAfter(c.body));
        // Either code counts as a refusal. The row's name and the code received are printed when a
        // result is taken by mistake.
        EXPECT_TRUE(code == "S3002" || code == "S1003") << c.name << ": " << code.value_or("none");
    }
    // A refusal leaves the play open: the true result is still taken.
    EXPECT_EQ(ErrorCode(FinishAfter(Finish())), std::nullopt);
}

TEST_F(PuzzlePlayTest, TheResultBoundsHoldAtTheirEdges) {
    // A play of 60 s started at 0 whose main skill changes blocks to chara010; the support
    // skill's action brings nobody, whatever its parameter names.
    const Json::JsonObject answer = ReadJsonObject(
        R"({"fuboList":[{"fuboId":"chara001"},{"fuboId":"chara002"}],)"
        R"("mainFuboSkill":{"actionType":"Change",)"
        R"("actionParamJson":"{\"kind\":\"CharaRandom\",\"changeCharas\":[\"chara010\"]}"},)"
        R"("supportFuboSkill":{"actionType":"Delete",)"
        R"("actionParamJson":"{\"kind\":\"Chara\",\"changeCharas\":[\"chara011\"]}"}})");
    // Each chest is stored with the second from which it can be out: 20 for the first and 40 for
    // the second. At 30 s only the first may be reported, at 45 s both.
    Json::JsonObject play = ReadJsonObject(R"({"chests":{"chest_001":20,"chest_002":40}})");
    Put(play, "charaIds", Json::JsonValue(PlayCharacterIds(answer)));
    // The play starts at 0, so the time passed to the check below is also the time played.
    StartPlayClock(play, 0, 60);
    // 10 erased sizes a second, for at most 60 + 5 s.
    const Json::JsonObject bounds = ReadJsonObject(
        R"({"blockScoreMax":100,"coinPerSizeMax":2,"coinMax":30,"comboMax":50,)"
        R"("erasedPerSecondMax":10,"playSecondsExtra":5,"feverSecondsMin":8,"skillSecondsMin":2})");
    // The character's own score is fixed at 1. A total of 1 is therefore the least that covers it,
    // and a total of 0 lies below the characters' sum.
    const auto body = [](const std::string& fields, const std::string& erase,
                         const std::string& fubo) {
        return ReadJsonObject(R"({"fuboList":[{"fuboId":")" + fubo + R"(","score":1,"eraseList":)" +
                              erase + "}]," + fields + "}");
    };
    // At 30 s, 30 x 10 = 300 sizes pass and 301 do not. At 1,000 s the time stops at 60 + 5, so
    // 650 is the edge. For fevers, 30 s hold 3 whole spans of 8 s and 4 are accepted. For skills
    // they hold 15 spans of 2 s and 16 are accepted, for each kind of skill separately. The combo
    // of 12 is made of 2 erasures and 10 chains.
    const struct {
        const char* name;
        double seconds;  // after the start
        std::string fields;
        std::string erase;
        bool accepted;
        // Rows that leave this out report chara001, one of the two characters in the start's
        // answer.
        std::string fubo = "chara001";
    } cases[] = {
        {"score at the bound", 30, R"("score":1000)", R"([{"size":5,"qty":2}])", true},
        {"score one above", 30, R"("score":1001)", R"([{"size":5,"qty":2}])", false},
        {"no erasure, no score", 30, R"("score":1)", "[]", false},
        {"characters' scores above the score", 30, R"("score":0)", R"([{"size":5,"qty":2}])",
         false},
        {"coins at the bound", 30, R"("score":1,"coin":20)", R"([{"size":5,"qty":2}])", true},
        {"coins one above", 30, R"("score":1,"coin":21)", R"([{"size":5,"qty":2}])", false},
        {"coins at the cap however much was erased", 30, R"("score":1,"coin":30)",
         R"([{"size":100,"qty":3}])", true},
        {"coins above the cap", 30, R"("score":1,"coin":31)", R"([{"size":100,"qty":3}])", false},
        {"erasures at what the time allows", 30, R"("score":1)", R"([{"size":300,"qty":1}])", true},
        {"an inflated erase list", 30, R"("score":1)", R"([{"size":301,"qty":1}])", false},
        {"an inflated chain list", 30, R"("score":1,"chainList":[{"size":4,"qty":100}])",
         R"([{"size":5,"qty":2}])", false},
        {"a huge quantity cannot wrap the bound", 30, R"("score":9223372036854775807)",
         R"([{"size":2,"qty":9223372036854775807}])", false},
        {"a score at once after the start", 0.01, R"("score":1000)", R"([{"size":5,"qty":2}])",
         false},
        {"time past the play's counts up to its seconds and the extra", 1000, R"("score":1)",
         R"([{"size":650,"qty":1}])", true},
        {"and no further", 1000, R"("score":1)", R"([{"size":651,"qty":1}])", false},
        {"combo at the erasures and chains", 30,
         R"("score":1,"combo":12,"chainList":[{"size":3,"qty":10}])", R"([{"size":5,"qty":2}])",
         true},
        {"combo above the erasures", 30, R"("score":1,"combo":3)", R"([{"size":5,"qty":2}])",
         false},
        {"combo at the cap", 30, R"("score":1,"combo":50)", R"([{"size":1,"qty":60}])", true},
        {"combo above the cap", 30, R"("score":1,"combo":51)", R"([{"size":1,"qty":60}])", false},
        {"fevers the time holds", 30, R"("score":1,"fever":4)", R"([{"size":5,"qty":2}])", true},
        {"a fever more", 30, R"("score":1,"fever":5)", R"([{"size":5,"qty":2}])", false},
        {"negative fever", 30, R"("score":1,"fever":-1)", R"([{"size":5,"qty":2}])", false},
        {"skills the time holds", 30, R"("score":1,"skill":16,"sceneCardSkill2":16)",
         R"([{"size":5,"qty":2}])", true},
        {"a skill more", 30, R"("score":1,"supportSkill":17)", R"([{"size":5,"qty":2}])", false},
        {"negative quantity", 30, R"("score":0)", R"([{"size":5,"qty":-2}])", false},
        {"size 0", 30, R"("score":0)", R"([{"size":0,"qty":2}])", false},
        {"boss points above the bound", 30, R"("score":1,"bossPoint":1001)",
         R"([{"size":5,"qty":2}])", false},
        {"a chest out by then", 30, R"("score":1,"chestList":["chest_001"])",
         R"([{"size":5,"qty":2}])", true},
        {"a forged chest: not out yet", 30, R"("score":1,"chestList":["chest_002"])",
         R"([{"size":5,"qty":2}])", false},
        {"both chests once", 45, R"("score":1,"chestList":["chest_002","chest_001"])",
         R"([{"size":5,"qty":2}])", true},
        {"a chest twice", 45, R"("score":1,"chestList":["chest_001","chest_001"])",
         R"([{"size":5,"qty":2}])", false},
        {"a chest of another stage", 45, R"("score":1,"chestList":["chest_009"])",
         R"([{"size":5,"qty":2}])", false},
        {"a character the main skill brings", 30, R"("score":1000)", R"([{"size":5,"qty":2}])",
         true, "chara010"},
        {"a character a skill names but cannot bring", 30, R"("score":1000)",
         R"([{"size":5,"qty":2}])", false, "chara011"},
    };
    for (const auto& c : cases) {
        // The check takes whole milliseconds, so 0.01 s becomes 10, a time in which not even one
        // size can be erased.
        const CheckedResult checked =
            CheckPuzzleResult(body(c.fields, c.erase, c.fubo), play, bounds,
                              static_cast<std::int64_t>(c.seconds * 1000));
        EXPECT_EQ(!checked.refusal.has_value(), c.accepted)
            << c.name << ": " << checked.refusal.value_or("");
    }
    // A play whose start time was never kept has had no time.
    std::erase_if(play.members, [](const auto& member) { return member.first == "startedAt"; });
    EXPECT_TRUE(CheckPuzzleResult(body(R"("score":1)", R"([{"size":5,"qty":2}])", "chara001"), play,
                                  bounds, 30'000)
                    .refusal.has_value());
}

TEST(PuzzlePlayTime, RunsFromTheStartAnswerAndIsKeptAcrossARestart) {
    const auto code = [](const Reply& reply) {
        const Json::JsonObject* error = ObjectAt(reply.Common(), "error");
        return error != nullptr ? TextAt(*error, "code") : std::nullopt;
    };
    // Clock, folder and device live outside the inner block, so the second server goes on with the
    // same time, data and player. The first server ends with the block, before the next one starts
    // on the folder.
    TestClock clock;
    TempFolder data;
    Device device;
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        device = client.SignUp();
        ASSERT_EQ(code(client.Call(device, "puzzle/startGame", kStart)), std::nullopt);
        // 40 erased sizes and a chest out at 20 s are more than half a second holds.
        clock.Advance(0.5);
        // This refusal must leave the play open, since the same finish is sent again to the
        // restarted server.
        EXPECT_EQ(code(client.Call(device, "puzzle/finishGame", Finish())), "S3002");
    }
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    // Together with the half second before the restart this makes 30.5 s, past the 20 s of the
    // reported chest. A start time lost in the restart would leave the play with no time, and the
    // finish would be refused.
    clock.Advance(30);
    EXPECT_EQ(code(client.Call(device, "puzzle/finishGame", Finish())), std::nullopt)
        << "the start's time was kept with the player";
}

TEST(PuzzleStageClear, FollowsTheStagesClearChallengeNotTheScoreAlone) {
    // The star challenge comes first and asks for a score of just 1. A check that took it for the
    // clear challenge would pass the row with 999,999 points and a combo of 19, which must not be
    // clear.
    const auto stage = [](const std::string& condition) {
        return ReadJsonObject(
            R"({"clearScore":10000,"challengeList":[{"challengeType":"star",)"
            R"("conditionType":"score","conditionData":"1"},{"challengeType":"clear",)"
            R"("conditionType":")" +
            condition + R"(","conditionData":"20"}]})");
    };
    const auto played = [](std::int64_t score, std::int64_t combo, std::int64_t erased) {
        PlayResult play;
        play.score = score;
        play.combo = combo;
        play.erased = erased;
        return play;
    };
    // The first three rows are decided by the clear challenge alone, with the value 20 as the
    // inclusive edge. The last two fall back to the clear score, where 10,000 is enough and 9,999
    // is not, however high the combo and erased size.
    const struct {
        const char* name;
        Json::JsonObject stage;
        PlayResult play;
        bool clear;
    } cases[] = {
        {"the combo it asks", stage("combo"), played(0, 20, 0), true},
        {"a combo short, whatever the score", stage("combo"), played(999999, 19, 0), false},
        {"the erased size it asks", stage("erase_total_size"), played(0, 0, 20), true},
        {"a condition no finish tells: the clear score", stage("boss"), played(10000, 0, 0), true},
        {"no clear challenge: the clear score", ReadJsonObject(R"({"clearScore":10000})"),
         played(9999, 99, 99), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsStageClear(c.stage, c.play), c.clear) << c.name;
    }
}

TEST_F(PuzzlePlayTest, RetireEndsThePlaySoNothingFollowsIt) {
    ASSERT_EQ(ErrorCode(client.Call(device, "puzzle/startGame", kStart)), std::nullopt);
    EXPECT_EQ(ErrorCode(client.Call(device, "puzzle/retireGame")), std::nullopt);
    // The finish would be accepted for an open play, so the refusal comes from the retirement.
    // Continuing and retiring again get the same code, as there is no play left for them either.
    EXPECT_EQ(ErrorCode(FinishAfter(Finish())), "S3001");
    EXPECT_EQ(ErrorCode(client.Call(device, "puzzle/continueGame")), "S3001");
    EXPECT_EQ(ErrorCode(client.Call(device, "puzzle/retireGame")), "S3001");
}

TEST_F(PuzzlePlayTest, ContinueChargesTheStagePriceOncePerPlay) {
    ASSERT_EQ(ErrorCode(client.Call(device, "puzzle/startGame", kStart)), std::nullopt);
    const Reply first = client.Call(device, "puzzle/continueGame");
    ASSERT_EQ(ErrorCode(first), std::nullopt);
    // The new player's 50 free gems pay the stage's price of 50.
    EXPECT_EQ(UserValue(first, "freeFuboGem"), 0);
    // The balance is 0 by now, yet the code is S1003 and not the S3003 of a short balance. That
    // the play was already continued is thus found before the price is looked at.
    EXPECT_EQ(ErrorCode(client.Call(device, "puzzle/continueGame")), "S1003");
    // The continued play still finishes.
    EXPECT_EQ(ErrorCode(FinishAfter(Finish())), std::nullopt);

    // The next play's continue finds the balance short and charges nothing.
    ASSERT_EQ(ErrorCode(client.Call(device, "puzzle/startGame", kStart)), std::nullopt);
    // A new play may be continued again, so this call does reach the balance and fails there with
    // S3003. The refusal leaves the play open for the finish that follows.
    const Reply poor = client.Call(device, "puzzle/continueGame");
    EXPECT_EQ(ErrorCode(poor), "S3003");
    const Reply finish = FinishAfter(Finish());
    EXPECT_EQ(ErrorCode(finish), std::nullopt);
    EXPECT_EQ(UserValue(finish, "freeFuboGem"), 0);
}

TEST_F(PuzzlePlayTest, TheStageMapShowsTheClearsAndTheNextStage) {
    // Asks the server anew at each use, so every comparison sees the map as it stands after the
    // latest finish.
    const auto current = [&] {
        const Reply map = client.Call(device, "stageMap/info", R"({"stagemapId":"stagemap_001"})");
        EXPECT_EQ(ErrorCode(map), std::nullopt);
        return TextAt(map.Response(), "currentStageId").value_or("");
    };
    EXPECT_EQ(current(), "stage_001_01");
    ASSERT_EQ(ErrorCode(client.Call(device, "puzzle/startGame", kStart)), std::nullopt);
    // Below the stage's clear score of 10,000: played, not cleared.
    ASSERT_EQ(ErrorCode(FinishAfter(Finish("9999"))), std::nullopt);
    EXPECT_EQ(current(), "stage_001_01");
    ASSERT_EQ(ErrorCode(client.Call(device, "puzzle/startGame", kStart)), std::nullopt);
    // The clear score itself is enough: 9,999 left the map on the first stage, and 10,000 moves it
    // to the second.
    ASSERT_EQ(ErrorCode(FinishAfter(Finish("10000"))), std::nullopt);
    EXPECT_EQ(current(), "stage_001_02");
    EXPECT_EQ(ErrorCode(client.Call(device, "stageMap/info", R"({"stagemapId":"stagemap_404"})")),
              "S1003");
}

TEST_F(PuzzlePlayTest, APlayIsThePlayersOwn) {
    ASSERT_EQ(ErrorCode(client.Call(device, "puzzle/startGame", kStart)), std::nullopt);
    // The second player signs up through the same client and server, so what separates the two
    // plays is the device given with each call.
    Device other = client.SignUp();
    EXPECT_EQ(ErrorCode(client.Call(other, "puzzle/finishGame", Finish())), "S3001");
    EXPECT_EQ(ErrorCode(client.Call(other, "puzzle/continueGame")), "S3001");
    // The other player's refused calls did not close or use up this play, so its owner can still
    // finish it.
    EXPECT_EQ(ErrorCode(FinishAfter(Finish())), std::nullopt);
}

TEST_F(PuzzlePlayTest, FinishGrowsThePartyAndOpensTheReportedChestsFromItsOwnRules) {
    // Two plays of 150 experience at 100 a level: level 1 to 2, then 2 to 4 with 300 in all.
    std::vector<std::vector<std::int64_t>> levels;
    std::vector<std::int64_t> usePoints;
    std::vector<bool> newDrops;
    // Both rounds run with the same player, so the second starts from the experience, use points
    // and items that the first one left.
    for (int play = 0; play < 2; ++play) {
        ASSERT_EQ(ErrorCode(client.Call(device, "puzzle/startGame", kStart)), std::nullopt);
        const Reply finish = FinishAfter(Finish());
        ASSERT_EQ(ErrorCode(finish), std::nullopt);
        const Json::JsonArray* members = ArrayAt(finish.Response(), "partyMemberList");
        ASSERT_NE(members, nullptr);
        ASSERT_EQ(members->size(), 1u) << "the deck's card";
        const Json::JsonObject& main = *members->front().As<Json::JsonObject>();
        std::vector<std::int64_t> passed;
        // The growth list begins with the level held before the play and has one entry for each
        // level reached, so a rise from 2 to 4 gives three entries.
        for (const Json::JsonValue& entry : *ArrayAt(main, "growthDataList")) {
            passed.push_back(IntegerAt(*entry.As<Json::JsonObject>(), "level").value_or(-1));
        }
        levels.push_back(passed);
        const Json::JsonObject& last =
            *ArrayAt(main, "growthDataList")->back().As<Json::JsonObject>();
        // The card's score follows from its level: 110 at level 2 after the first play and 130 at
        // level 4 after the second.
        EXPECT_EQ(IntegerAt(last, "score"), 100 + (passed.back() - 1) * 10);
        const Json::JsonObject* use = ObjectAt(finish.Response(), "charaCardUsePointUpData");
        ASSERT_NE(use, nullptr);
        EXPECT_EQ(TextAt(*use, "charaCardId"), "chara_card_001_01");
        // The start and end points of both plays go into one list, which also shows that the
        // second play begins where the first one ended.
        usePoints.push_back(IntegerAt(*use, "fromUsePoint").value_or(-1));
        usePoints.push_back(IntegerAt(*use, "toUsePoint").value_or(-1));
        const Json::JsonArray* drops = ArrayAt(finish.Response(), "dropItemList");
        ASSERT_NE(drops, nullptr);
        ASSERT_EQ(drops->size(), 1u) << "only the one chest the play reported";
        const Json::JsonObject& drop = *drops->front().As<Json::JsonObject>();
        EXPECT_EQ(TextAt(drop, "chestId"), "chest_001");
        EXPECT_EQ(IntegerAt(*ObjectAt(drop, "itemData"), "qty"), 100);
        // The second play opens the same chest for the same item, which the player holds by then,
        // so it is no longer new.
        newDrops.push_back(*drop.Find("isNew")->As<bool>());
    }
    EXPECT_EQ(levels, (std::vector<std::vector<std::int64_t>>{{1, 2}, {2, 3, 4}}));
    // The score of 12,000 is above the clear score of 10,000, so each play earns both parts, 10 +
    // 20 = 30.
    EXPECT_EQ(usePoints, (std::vector<std::int64_t>{0, 30, 30, 60})) << "10 a play, 20 a clear";
    EXPECT_EQ(newDrops, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace localserver::testing

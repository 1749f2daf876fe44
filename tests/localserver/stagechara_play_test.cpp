// Character-stage plays on the server: a start opens the card's play, and its finish is taken
// once, for that card's play only, with every reported value checked as a stage-map finish is;
// the card's high score stays in the players database.
#include <gtest/gtest.h>

#include <string>

#include "tests/localserver/reply_fields.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

// Follows a single play through its life: a start opens it, an accepted finish or a retire closes
// it, and a refused finish leaves it open for another try. Most tests share a fixture with a fresh
// server, a test clock and a new device, and finish through a helper that first lets a minute
// pass. The last test manages its own servers, since it needs two in turn over one data folder.
constexpr const char* kCharaStageStart =
    R"({"charaCardId":"chara_card_001_01","deckNo":1,"supportUserNo":0})";
// Opens the other kind of play, to show that a character-stage finish does not end it.
constexpr const char* kStageMapStart =
    R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","deckNo":1,"supportUserNo":0})";

// A finish the fixtures' bounds allow a minute after its start: 40 erased sizes, so at most
// 800,000 points and 2,000 coins; the characters scored 400 of it.
std::string Finish(const std::string& score = "12000", const std::string& coin = "30",
                   const std::string& card = "chara_card_001_01",
                   const std::string& fubo = "chara002", const std::string& combo = "12",
                   const std::string& chests = "[]") {
    // The sizes are 3 x 10 + 5 x 2 = 40, so the limits come to 20,000 points and 50 coins for each
    // size. The first character stays card 1 whatever card is passed: changing the card changes
    // only the stage the result claims.
    return R"({"charaCardId":")" + card + R"(","score":)" + score + R"(,"coin":)" + coin +
           R"(,"combo":)" + combo +
           R"(,"skill":1,"fever":1,)"
           R"("fuboList":[{"fuboId":"chara_card_001_01","score":300,"eraseList":[{"size":3,"qty":10}]},)"
           R"({"fuboId":")" +
           fubo +
           R"(","score":100,"eraseList":[{"size":5,"qty":2}]}],)"
           R"("chainList":[{"size":4,"qty":2}],"chestList":)" +
           chests + "}";
}

class StagecharaPlayTest : public ::testing::Test {
protected:
    // A finish a minute of play after the last call.
    Reply FinishAfter(const std::string& body) {
        // The clock moves on every try, refused ones included, so a test that finishes several
        // times ages the open play by a minute each time.
        clock.Advance(60);
        return client.Call(device, "stagechara/finishGame", body);
    }

    // The server reads this clock and the client refers to the server, so the clock comes first
    // and is destroyed last.
    TestClock clock;
    std::unique_ptr<Server> server = StartServer({}, clock.Reader());
    RawClient client{*server};
    Device device = client.SignUp();
};

TEST_F(StagecharaPlayTest, StartAnswersThePlayAndFinishPaysItOnce) {
    const Reply start = client.Call(device, "stagechara/startGame", kCharaStageStart);
    ASSERT_EQ(ErrorCodeOf(start), std::nullopt);
    EXPECT_EQ(IntegerAt(start.Response(), "puzzleSecond"), 60);
    EXPECT_EQ(IntegerAt(start.Response(), "continueGem"), 0);
    EXPECT_EQ(IntegerAt(start.Response(), "highScore"), 0);
    // Taken from the start's reply, so the difference checked below covers only what the finish
    // paid: 30 + 100 = 130.
    const std::int64_t coinsBefore = UserValue(start, "freeFuboCoin");

    const Reply finish = FinishAfter(Finish());
    ASSERT_EQ(ErrorCodeOf(finish), std::nullopt);
    EXPECT_EQ(TextAt(finish.Response(), "charaCardId"), "chara_card_001_01");
    EXPECT_EQ(TextAt(finish.Response(), "charaId"), "chara_001");
    EXPECT_EQ(IntegerAt(finish.Response(), "score"), 12000);
    EXPECT_EQ(IntegerAt(finish.Response(), "highScore"), 12000);
    EXPECT_TRUE(FlagAt(finish.Response(), "isNewRecord"));
    EXPECT_EQ(IntegerAt(finish.Response(), "getCoinCount"), 30);
    EXPECT_EQ(UserValue(finish, "freeFuboCoin"), coinsBefore + 30 + 100)
        << "the play's coins and the reward of the first mass, whose score it met";

    // The accepted finish closed the play. The same body sent again finds none open and is
    // refused, so the coins cannot be paid twice.
    EXPECT_EQ(ErrorCodeOf(FinishAfter(Finish())), "S3001") << "one finish per start";

    // A lower score later keeps the high score.
    ASSERT_EQ(ErrorCodeOf(client.Call(device, "stagechara/startGame", kCharaStageStart)),
              std::nullopt);
    const Reply lower = FinishAfter(Finish("500"));
    ASSERT_EQ(ErrorCodeOf(lower), std::nullopt);
    EXPECT_EQ(IntegerAt(lower.Response(), "highScore"), 12000);
    EXPECT_FALSE(FlagAt(lower.Response(), "isNewRecord"));
}

TEST_F(StagecharaPlayTest, FinishRefusesAResultThePlayCannotHave) {
    // Each case changes one argument of a finish that is otherwise accepted, so the refusal can
    // only come from that value. The score and coin cases lie one above their limits of 800,000
    // and 2,000.
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"score above the erasures' bound", Finish("800001")},
        {"coins above the erasures' bound", Finish("12000", "2001")},
        {"combo above the cap", Finish("12000", "30", "chara_card_001_01", "chara002", "1000")},
        {"a chest, which a character stage has none of",
         Finish("12000", "30", "chara_card_001_01", "chara002", "12", R"(["chest_001"])")},
        {"a character outside the play", Finish("12000", "30", "chara_card_001_01", "chara999")},
        {"another card's stage", Finish("12000", "30", "chara002")},
        {"a card without a stage", Finish("12000", "30", "chara999")},
    };
    ASSERT_EQ(ErrorCodeOf(client.Call(device, "stagechara/startGame", kCharaStageStart)),
              std::nullopt);
    for (const auto& c : cases) {
        const auto code = ErrorCodeOf(FinishAfter(c.body));
        // Either code will do, as some cases break a limit and others name something outside the
        // play. An accepted finish has no code, matches neither and is reported as "none".
        EXPECT_TRUE(code == "S3002" || code == "S1003") << c.name << ": " << code.value_or("none");
    }
    EXPECT_EQ(ErrorCodeOf(client.Call(device, "puzzle/finishGame",
                                      R"({"stagemapId":"","stageId":"","score":0})")),
              "S1003")
        << "a stage-map finish does not end a character-stage play";
    EXPECT_EQ(ErrorCodeOf(client.Call(device, "puzzle/continueGame")), "S1003")
        << "a character stage has no continue";
    // The refusals left the play open: the true result is still taken.
    EXPECT_EQ(ErrorCodeOf(FinishAfter(Finish())), std::nullopt);
}

TEST_F(StagecharaPlayTest, AStageMapPlayIsNoCharacterStagePlay) {
    ASSERT_EQ(ErrorCodeOf(client.Call(device, "puzzle/startGame", kStageMapStart)), std::nullopt);
    // A play is open, but of the other kind, so the code differs from the S3001 given when there
    // is none.
    EXPECT_EQ(ErrorCodeOf(FinishAfter(Finish())), "S1003");
    EXPECT_EQ(ErrorCodeOf(client.Call(device, "stagechara/startGame",
                                      R"({"charaCardId":"chara999","deckNo":1})")),
              "S1003")
        << "a card without a stage";
}

TEST_F(StagecharaPlayTest, OnlyADeckOfTheStagesCardStartsAndItIsTheMainMember) {
    // An empty deck and a deck number that does not exist share one code, while a deck led by the
    // wrong card has its own.
    const struct {
        const char* name;
        const char* body;
        const char* code;
    } refused[] = {
        {"another card's stage for deck 1",
         R"({"charaCardId":"chara_card_002_01","deckNo":1,"supportUserNo":0})", "S3406"},
        {"a deck without a card", R"({"charaCardId":"chara_card_001_01","deckNo":2})", "S3401"},
        {"no such deck", R"({"charaCardId":"chara_card_001_01","deckNo":6})", "S3401"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "stagechara/startGame", c.body)), c.code)
            << c.name;
    }
    // Retiring needs an open play, so its refusal shows that none of the starts above left one
    // behind.
    EXPECT_EQ(ErrorCodeOf(client.Call(device, "puzzle/retireGame")), "S3001") << "no play opened";
    const Reply started = client.Call(device, "stagechara/startGame", kCharaStageStart);
    ASSERT_EQ(ErrorCodeOf(started), std::nullopt);
    EXPECT_EQ(
        TextAt(*ArrayAt(started.Response(), "fuboList")->front().As<Json::JsonObject>(), "fuboId"),
        "chara_card_001_01");
}

TEST_F(StagecharaPlayTest, RetireEndsThePlayAndTheStageReopens) {
    ASSERT_EQ(ErrorCodeOf(client.Call(device, "stagechara/startGame", kCharaStageStart)),
              std::nullopt);
    // Character stages have no retire call of their own here; the stage-map one ends this play
    // too.
    EXPECT_EQ(ErrorCodeOf(client.Call(device, "puzzle/retireGame")), std::nullopt);
    EXPECT_EQ(ErrorCodeOf(FinishAfter(Finish())), "S3001");
    const Reply stage =
        client.Call(device, "/stagechara/loadStage", R"({"charaCardId":"chara_card_001_01"})");
    ASSERT_EQ(ErrorCodeOf(stage), std::nullopt);
    EXPECT_EQ(TextAt(stage.Response(), "charaCardId"), "chara_card_001_01");
    EXPECT_EQ(TextAt(stage.Response(), "cardNameMsgId"), "card_name_chara001");
    // Only a minute has passed since the start, far short of the 1800 seconds that bring a point
    // back, so 4 is the start's cost still standing.
    EXPECT_EQ(IntegerAt(stage.Response(), "staminaQty"), 4) << "a retire gives no stamina back";
    EXPECT_EQ(ErrorCodeOf(client.Call(device, "stagechara/loadStage", R"({"charaCardId":""})")),
              "S1003");
}

// A plain TEST, because the fixture's server would live for the whole test. Folder, clock and
// device are declared outside the inner block so that they outlast the first server.
TEST(StagecharaPlayKeptTest, TheHighScoreOutlivesARestart) {
    TempFolder data;
    TestClock clock;
    Device device;
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        device = client.SignUp();
        ASSERT_EQ(ErrorCodeOf(client.Call(device, "stagechara/startGame", kCharaStageStart)),
                  std::nullopt);
        clock.Advance(60);
        ASSERT_EQ(ErrorCodeOf(client.Call(device, "stagechara/finishGame", Finish("7000"))),
                  std::nullopt);
    }
    // The block above has destroyed the first server, so the folder is free to be opened again.
    // The test clock is not passed this time, as the high score does not depend on the time.
    auto server = StartServer(data.Path());
    RawClient client(*server);
    // The same device calls again without a new sign-up, which is what ties the new server's
    // answer to the stored player.
    device.retryKey = 0;
    // The start's reply carries the card's high score, so the stored value can be read without
    // finishing another play.
    const Reply start = client.Call(device, "stagechara/startGame", kCharaStageStart);
    ASSERT_EQ(ErrorCodeOf(start), std::nullopt);
    EXPECT_EQ(IntegerAt(start.Response(), "highScore"), 7000);
}

}  // namespace
}  // namespace localserver::testing
